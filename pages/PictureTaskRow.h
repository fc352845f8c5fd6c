#pragma once

#include <QImage>

class QObject;

// What a list row offers PictureTaskRouter: the events of the engine tasks
// that fetch its pictures and the pictures decoded for it. Rows of the
// downloading and the library lists both implement it.
class PictureTaskRow
{
public:
    // The row as a QObject, so that the router can tell when it is gone.
    virtual QObject *pictureRowObject() = 0;
    virtual void pictureTaskBegun(int taskId, int httpCode) = 0;
    virtual void pictureTaskFailed(int taskId) = 0;
    virtual void pictureTaskDone(int taskId) = 0;
    // A null image: the picture was missing, refused or no picture; the
    // row shows its placeholder.
    virtual void pictureDecoded(int requestId, const QImage &image) = 0;

protected:
    ~PictureTaskRow() = default;
};
