#include "platform/engine/PicturePolicy.h"

#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <map>

// The engine's picture policy on its own: what an address decides. Nothing
// here opens a connection, and names resolve through a table of the test's
// own; the engine library tests drive the same policy through real
// transfers.
using zv::PicturePolicy;

Q_DECLARE_METATYPE(PicturePolicy::Verdict)

class TestPicturePolicy : public QObject
{
    Q_OBJECT
private slots:
    void addresses_data();
    void addresses();
    void peers_data();
    void peers();
    void peerCheckCounts_data();
    void peerCheckCounts();
    void requestText_data();
    void requestText();
};

namespace {

const std::vector<std::string> kOwnOrigins{"http://127.0.0.1:8123", "https://api.velkora.example:8086/",
                                           "http://localhost:8124"};

// What names resolve to on this machine, as the test has it; any other
// name does not resolve.
std::vector<std::string> resolveFromTable(const std::string &host)
{
    static const std::map<std::string, std::vector<std::string>> kTable{
        {"img.example.com", {"93.184.216.34", "2606:2800:220:1::248"}},
        {"intranet.example", {"10.1.2.3"}},
        {"loop6.example", {"::1"}},
        {"half.example", {"93.184.216.34", "127.0.0.1"}},
        {"mapped.example", {"::ffff:192.168.0.1"}},
    };
    const auto it = kTable.find(host);
    return it == kTable.end() ? std::vector<std::string>() : it->second;
}

// A socket address as libcurl hands it over; family AF_UNSPEC for text
// that is no address.
sockaddr_storage socketAddress(const QString &text)
{
    sockaddr_storage storage{};
    if (text.contains(QLatin1Char(':'))) {
        auto *in6 = reinterpret_cast<sockaddr_in6 *>(&storage);
        if (::inet_pton(AF_INET6, qPrintable(text), &in6->sin6_addr) == 1)
            in6->sin6_family = AF_INET6;
    } else {
        auto *in = reinterpret_cast<sockaddr_in *>(&storage);
        if (::inet_pton(AF_INET, qPrintable(text), &in->sin_addr) == 1)
            in->sin_family = AF_INET;
    }
    return storage;
}

} // namespace

void TestPicturePolicy::addresses_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("proxied");
    QTest::addColumn<PicturePolicy::Verdict>("verdict");

    const auto refused = PicturePolicy::Verdict::Refused;
    const auto allowed = PicturePolicy::Verdict::Allowed;
    const auto own = PicturePolicy::Verdict::Own;

    // Loopback in every spelling the resolver reads.
    for (const char *host : {"127.0.0.1", "127.1", "2130706433", "0177.0.0.1", "0x7f.0.0.1", "0x7f000001",
                             "127.000.000.001", "%31%32%37.0.0.1", "127.255.255.254", "[::1]", "[0:0:0:0:0:0:0:1]",
                             "[::ffff:127.0.0.1]", "[::ffff:7f00:1]", "[::127.0.0.1]", "[64:ff9b::127.0.0.1]",
                             "[2002:7f00:1::]"})
        QTest::addRow("loopback %s", host) << QStringLiteral("http://%1/a.png").arg(QLatin1String(host)) << false
                                           << refused;
    // Unspecified, private, shared, link-local and other special ranges.
    for (const char *host :
         {"0.0.0.0", "0", "[::]", "10.0.0.1", "10.255.255.255", "172.16.0.1", "172.31.255.255", "192.168.1.1",
          "169.254.169.254", "100.64.0.1", "100.127.255.255", "192.0.0.170", "192.0.2.1", "198.18.0.1",
          "198.51.100.7", "203.0.113.9", "224.0.0.1", "240.0.0.1", "255.255.255.255", "[fc00::1]", "[fd12:3456::1]",
          "[fe80::1]", "[fe80::1%25eth0]", "[febf::1]", "[fec0::1]", "[ff02::1]", "[100::1]", "[2001:db8::1]",
          "[::ffff:10.0.0.1]", "[::ffff:169.254.169.254]", "[::ffff:192.168.0.1]"})
        QTest::addRow("special %s", host) << QStringLiteral("https://%1/a.png").arg(QLatin1String(host)) << false
                                          << refused;
    // The edges of the ranges lie outside them.
    for (const char *host : {"9.255.255.255", "11.0.0.0", "100.63.255.255", "100.128.0.0", "172.15.255.255",
                             "172.32.0.0", "169.253.255.255", "192.167.255.255", "128.0.0.1", "223.255.255.255",
                             "8.8.8.8", "[2606:4700::1111]", "[::ffff:8.8.8.8]", "[64:ff9b::808:808]",
                             "[2002:808:808::1]"})
        QTest::addRow("public %s", host) << QStringLiteral("https://%1/a.png").arg(QLatin1String(host)) << false
                                         << allowed;

    // A name is judged by what it resolves to when the connection opens;
    // a proxy would resolve the names of this machine to itself.
    QTest::newRow("name") << "https://img.example.com/a.png" << false << allowed;
    QTest::newRow("localhost, direct") << "http://localhost/a.png" << false << allowed;
    QTest::newRow("name, proxied") << "https://img.example.com/a.png" << true << allowed;
    for (const char *host : {"localhost", "LOCALHOST.", "pictures.localhost"})
        QTest::addRow("%s, proxied", host) << QStringLiteral("http://%1/a.png").arg(QLatin1String(host)) << true
                                           << refused;
    QTest::newRow("loopback, proxied") << "http://127.1/a.png" << true << refused;
    QTest::newRow("public, proxied") << "http://8.8.8.8/a.png" << true << allowed;
    // Behind a proxy a name is refused when any address it has here is.
    for (const char *host : {"intranet.example", "loop6.example", "half.example", "mapped.example",
                             "INTRANET.example.", "ｉｎｔｒａｎｅｔ.example"})
        QTest::addRow("%s, proxied", host) << QStringLiteral("http://%1/a.png").arg(QString::fromUtf8(host)) << true
                                           << refused;
    QTest::newRow("name resolved only by the proxy") << "http://elsewhere.example/a.png" << true << allowed;
    QTest::newRow("intranet name, direct") << "http://intranet.example/a.png" << false << allowed;

    // Spelled as a page may spell them, judged as libcurl sends them.
    for (const char *host : {"１２７.０.０.１", "127。0。0。1", "127．0．0．1", "127｡0｡0｡1", "１２７.１",
                             "１０.１.２.３", "127.0.0.1.", "127.1.", "0x7f.0.0.1.", "⑫7.0.0.1"})
        QTest::addRow("spelled %s", host) << QStringLiteral("http://%1/a.png").arg(QString::fromUtf8(host)) << false
                                          << refused;
    for (const char *host : {"ｌｏｃａｌｈｏｓｔ", "ＬＯＣＡＬＨＯＳＴ", "ｌｏｃａｌｈｏｓｔ。", "pics.ｌｏｃａｌｈｏｓｔ"})
        QTest::addRow("spelled %s, proxied", host)
            << QStringLiteral("http://%1/a.png").arg(QString::fromUtf8(host)) << true << refused;
    QTest::newRow("international name") << "https://bücher.example/a.png" << false << allowed;
    QTest::newRow("full-width public address") << "https://８.８.８.８/a.png" << false << allowed;

    // User information, ports browsers refuse, other schemes.
    QTest::newRow("user and password") << "https://user:secret@img.example.com/a.png" << false << refused;
    QTest::newRow("user only") << "https://user@8.8.8.8/a.png" << false << refused;
    QTest::newRow("empty user information") << "https://@img.example.com/a.png" << false << refused;
    for (int port : {25, 0, 1, 22, 23, 110, 143, 465, 587, 6667, 10080})
        QTest::addRow("port %d", port) << QStringLiteral("http://img.example.com:%1/a.png").arg(port) << false
                                       << refused;
    QTest::newRow("port 8080") << "http://img.example.com:8080/a.png" << false << allowed;
    QTest::newRow("port 443 on http") << "http://img.example.com:443/a.png" << false << allowed;
    QTest::newRow("file") << "file:///etc/passwd" << false << refused;
    QTest::newRow("ftp") << "ftp://8.8.8.8/a.png" << false << refused;
    QTest::newRow("no scheme") << "img.example.com/a.png" << false << refused;
    QTest::newRow("not an address") << "http://a b/" << false << refused;
    QTest::newRow("empty") << "" << false << refused;

    // The program's own origins, wherever they lie, and nothing beside them.
    QTest::newRow("own origin") << "http://127.0.0.1:8123/a.png" << false << own;
    QTest::newRow("own origin, other spelling") << "http://127.1:8123/a.png" << false << own;
    QTest::newRow("own origin by name") << "http://localhost:8124/a.png" << false << own;
    QTest::newRow("own origin by name, proxied") << "http://localhost:8124/a.png" << true << own;
    QTest::newRow("own origin, full-width") << "http://１２７.０.０.１:8123/a.png" << false << own;
    QTest::newRow("own origin, trailing dot") << "http://127.0.0.1.:8123/a.png" << false << own;
    QTest::newRow("own https origin") << "https://API.velkora.example:8086/x.png" << false << own;
    QTest::newRow("own host, other port") << "http://127.0.0.1:8125/a.png" << false << refused;
    QTest::newRow("own host, other scheme") << "https://127.0.0.1:8123/a.png" << false << refused;
    QTest::newRow("own origin with user") << "http://u:p@127.0.0.1:8123/a.png" << false << refused;
    QTest::newRow("own host, refused port") << "http://127.0.0.1:25/a.png" << false << refused;
}

void TestPicturePolicy::addresses()
{
    QFETCH(QString, url);
    QFETCH(bool, proxied);
    QFETCH(PicturePolicy::Verdict, verdict);
    const PicturePolicy policy(kOwnOrigins, resolveFromTable);
    QCOMPARE(policy.checkUrl(url.toStdString(), proxied), verdict);
}

void TestPicturePolicy::peers_data()
{
    // What a name resolved to, as the connection check sees it.
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("isPublic");
    for (const char *a : {"127.0.0.1", "127.0.1.1", "0.0.0.0", "10.1.2.3", "172.20.0.5", "192.168.0.10",
                          "169.254.169.254", "100.100.100.200", "::1", "::", "::ffff:127.0.0.1", "::ffff:10.0.0.1",
                          "fc00::5", "fd00:ec2::254", "fe80::1", "ff02::1"})
        QTest::newRow(a) << QString::fromLatin1(a) << false;
    for (const char *a : {"93.184.216.34", "1.1.1.1", "2606:4700:4700::1111", "2a00:1450:4001::200e",
                          "::ffff:93.184.216.34"})
        QTest::newRow(a) << QString::fromLatin1(a) << true;
}

void TestPicturePolicy::peers()
{
    QFETCH(QString, address);
    QFETCH(bool, isPublic);
    QCOMPARE(PicturePolicy::isPublicAddress(address.toStdString()), isPublic);
    const sockaddr_storage storage = socketAddress(address);
    QVERIFY(storage.ss_family != AF_UNSPEC);
    QCOMPARE(PicturePolicy::isPublicPeer(reinterpret_cast<const sockaddr *>(&storage)), isPublic);
}

void TestPicturePolicy::peerCheckCounts_data()
{
    // The addresses libcurl offered one transfer, in turn.
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("allRefused");
    QTest::newRow("every one refused") << QStringList{"127.0.0.1", "::1"} << true << true;
    QTest::newRow("one refused, one public") << QStringList{"10.1.2.3", "93.184.216.34"} << true << false;
    QTest::newRow("public, then refused") << QStringList{"2606:4700::1111", "fe80::1"} << true << false;
    QTest::newRow("public only") << QStringList{"93.184.216.34"} << true << false;
    QTest::newRow("none offered") << QStringList() << true << false;
    QTest::newRow("check not active") << QStringList{"127.0.0.1"} << false << false;
}

void TestPicturePolicy::peerCheckCounts()
{
    QFETCH(QStringList, offered);
    QFETCH(bool, active);
    QFETCH(bool, allRefused);
    PicturePolicy::PeerCheck check;
    check.active = active;
    for (const QString &address : offered) {
        const sockaddr_storage storage = socketAddress(address);
        QVERIFY(storage.ss_family != AF_UNSPEC);
        const bool opens = check.admit(true, reinterpret_cast<const sockaddr *>(&storage));
        QCOMPARE(opens, !active || PicturePolicy::isPublicAddress(address.toStdString()));
    }
    QCOMPARE(check.allRefused(), allRefused);
}

void TestPicturePolicy::requestText_data()
{
    QTest::addColumn<QString>("extra");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<PicturePolicy::Verdict>("ownOrigin");

    const auto own = PicturePolicy::Verdict::Own;
    const auto refused = PicturePolicy::Verdict::Refused;
    QTest::newRow("picture with origins") << R"({"picture":{"origins":["http://127.0.0.1:8123"]}})" << true << own;
    QTest::newRow("picture without origins") << R"({"picture":{}})" << true << refused;
    QTest::newRow("origin with user information")
        << R"({"picture":{"origins":["http://u@127.0.0.1:8123"]}})" << true << refused;
    // Any other extra text is a download the user asked for.
    QTest::newRow("empty") << "" << false << refused;
    QTest::newRow("other text") << "picture" << false << refused;
    QTest::newRow("other object") << R"({"pictures":{"origins":["http://127.0.0.1:8123"]}})" << false << refused;
    QTest::newRow("picture not an object") << R"({"picture":true})" << false << refused;
}

void TestPicturePolicy::requestText()
{
    QFETCH(QString, extra);
    QFETCH(bool, picture);
    QFETCH(PicturePolicy::Verdict, ownOrigin);
    PicturePolicy policy;
    QCOMPARE(PicturePolicy::fromRequestText(extra.toStdString(), &policy), picture);
    QCOMPARE(policy.checkUrl("http://127.0.0.1:8123/a.png", false), ownOrigin);
}

QTEST_APPLESS_MAIN(TestPicturePolicy)
#include "tst_picture_policy.moc"
