#pragma once

// Keeps the library of the program's own resources linked and loaded: the
// resources register themselves when the library is loaded.
int brandResourcesAnchor();
