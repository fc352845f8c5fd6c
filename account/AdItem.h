#pragma once

#include <QString>

// One broadcast place, as the broadcasts service publishes it. The pages
// read it; the service fills it from the broadcast list.
struct AdItem
{
    enum Direction { LeftTop = 0, LeftBottom = 1, RightTop = 2, RightBottom = 3 };
    enum ClickType { Explorer = 0, Browse = 1, BoxDialog = 2 };

    QString bar;
    int direction = LeftTop;
    int x = 0;
    int y = 0;
    int width = 0;  // 0: the page fills the width it has
    int height = 0;
    QString picture;
    QString picturePath;
    QString text;
    int clickType = Explorer;
    QString url;
    bool showBanner = false;
    // The new-product picture's address; its cache file once the download
    // is set up.
    QString newProductBannerUrl;
    QString bannerUrl;
    QString allBannerUrlText;
    int downloadId = -1;

    // The address the picture is fetched from (kept for retries) and the
    // failed attempts so far.
    QString pictureSource;
    int pictureRetries = 0;
};
