#pragma once

// Whether the desktop blends windows: only then does a window's clear
// pixels show what lies beneath it. Under X11 that takes a compositing
// manager; other window systems always blend.
bool desktopComposites();
