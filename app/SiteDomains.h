#pragma once

// The sites that the address tests recognise, matched as plain text inside
// addresses.
namespace SiteDomains {

// Registrable domains, without "www.".
constexpr char kTikTokDomain[] = "tiktok.com";
constexpr char kYouTubeDomain[] = "youtube.com";
// Hosts, with "www.".
constexpr char kYouTubeHost[] = "www.youtube.com";
constexpr char kInstagramHost[] = "www.instagram.com";
// The channel whose own pages count as landing pages, not content.
constexpr char kYouTubeLandingChannel[] = "YouTube";

} // namespace SiteDomains
