#pragma once

#include <QByteArray>
#include <QSize>

namespace PictureBomb {

// A valid grey PNG of the given size whose pixels are all black: a few
// hundred kilobytes that decode to width x height bytes and more.
QByteArray png(const QSize &size = QSize(20000, 20000));

// The highest resident memory of this process so far, in KiB (VmHWM).
qint64 peakResidentKb();

} // namespace PictureBomb
