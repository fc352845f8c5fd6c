#pragma once

#include <QImage>

class QObject;

// What a picture of a list row offers PictureTaskRouter: the events of the
// engine tasks that fetch it and the pictures decoded for it. RowPicture,
// used by the rows of the downloading and the library lists, implements it.
class PictureTaskRow
{
public:
    // As a QObject, so that the router can tell when it is gone.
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
