#pragma once

#include <QJsonObject>
#include <QString>

// Addresses of the maker's services and pages, read from the url object.
// Placeholder: the address getters and the remote client configuration
// land with the endpoint-address service.
class AppUrl
{
public:
    static AppUrl *instance();

    // Asks the client-configuration service for the current url object;
    // placeholder answer: no service reached.
    bool fetchRemoteConfig();

private:
    AppUrl() = default;
};
