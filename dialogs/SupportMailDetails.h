#pragma once

#include <QString>

// What a support mail tells about this installation, each line after a
// line feed: "Product: " with name, platform and version (the engine's
// version tag appended), "Os Version: " and "Country: ".
QString supportMailDetails();
