# The shadow effect blurs with qt_blurImage, a private export of Qt's widgets
# library. Check at configure time that it links, so a Qt without it fails
# the build rather than the running program.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_LIBRARIES Qt5::Widgets)
set(CMAKE_REQUIRED_FLAGS "-fPIC")
check_cxx_source_compiles("
#include <QImage>
#include <QPainter>
#include <QtWidgets/qtwidgetsglobal.h>
QT_BEGIN_NAMESPACE
extern Q_WIDGETS_EXPORT void qt_blurImage(QPainter *p, QImage &blurImage, qreal radius, bool quality,
                                          bool alphaOnly, int transposed = 0);
QT_END_NAMESPACE
int main()
{
    QImage source(4, 4, QImage::Format_ARGB32_Premultiplied);
    QImage target(4, 4, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    qt_blurImage(&painter, source, 1.0, false, true);
    return 0;
}" VELKORA_HAVE_QT_BLURIMAGE)
unset(CMAKE_REQUIRED_LIBRARIES)
unset(CMAKE_REQUIRED_FLAGS)
if(NOT VELKORA_HAVE_QT_BLURIMAGE)
  message(FATAL_ERROR "Qt5Widgets does not export qt_blurImage, which the shadow effect needs.")
endif()
