#pragma once

#include <QByteArray>
#include <QString>

// Reads the start of a plain file without waiting: a pipe or a device in
// its place would hold an open or a read for as long as its other end
// likes. True with up to maxBytes of the file in contents when path names
// a regular file (a link to one is followed) that could be read.
bool readRegularFile(const QString &path, int maxBytes, QByteArray *contents);
