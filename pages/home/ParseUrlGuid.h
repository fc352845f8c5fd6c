#pragma once

#include <QWidget>

// The guide tile that tells how to paste an address to download it.
class ParseUrlGuid : public QWidget
{
    Q_OBJECT
public:
    explicit ParseUrlGuid(QWidget *parent = nullptr);
};
