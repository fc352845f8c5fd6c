#pragma once

// The sites that the address tests recognise, matched as plain text inside
// addresses, and the domains the cookie services compare with parsed hosts.
namespace SiteDomains {

// Registrable domains, without "www.".
constexpr char kTikTokDomain[] = "tiktok.com";
constexpr char kYouTubeDomain[] = "youtube.com";
// YouTube's short links: "youtu.be/<id>" names the video of
// "youtube.com/watch?v=<id>".
constexpr char kYouTubeShortDomain[] = "youtu.be";
constexpr char kFacebookDomain[] = "facebook.com";
constexpr char kTwitchDomain[] = "twitch.tv";
constexpr char kInstagramDomain[] = "instagram.com";
// Hosts, with "www.".
constexpr char kYouTubeHost[] = "www.youtube.com";
constexpr char kInstagramHost[] = "www.instagram.com";
// A sign-in on Google counts as one on YouTube.
constexpr char kGoogleDomain[] = "google.com";
// Load ends on this site never hand a parked operation on.
constexpr char kMixcloudDomain[] = "mixcloud.com";
// The maker's own service domain: its cookies are not the sites' cookies.
constexpr char kMakerDomain[] = "velkora.example";
// The channel whose own pages count as landing pages, not content.
constexpr char kYouTubeLandingChannel[] = "YouTube";

// Services whose live streams the downloading rows mark LIVE, tested as
// text inside a task's source address.
constexpr char kLiveYouTubeDomain[] = "youtube.com";
constexpr char kLiveFacebookDomain[] = "facebook.com";
constexpr char kLiveTikTokDomain[] = "tiktok.com";
constexpr char kLiveTwitchDomain[] = "twitch.tv";
constexpr char kLiveChaturbateDomain[] = "chaturbate.com";
constexpr char kLiveKickDomain[] = "kick.com";

} // namespace SiteDomains
