/*
 * Starts a TLS server whose certificate is signed with its own key and checks that the engine's
 * client gives up before the server sees a request. A first client with verification switched off
 * posts to the same server and gets through, which shows that the later count of zero does not
 * come from a server that takes no requests.
 */
#include <httplib.h>
#include <openssl/x509.h>

#include "engine/http/http.h"
#include "tests/support/errands.h"

namespace engine {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

/// Current and made out to the loopback address, so that its signer is its only fault.
Certificate selfSigned(EVP_PKEY* key) {
    Certificate certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Subject and issuer are the same, and the key that is certified also signs.
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key);
    X509_sign(certificate.get(), key, EVP_sha256());
    return certificate;
}

TEST(Https, ASelfSignedServerNeverGetsTheRequest) {
    const Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    httplib::SSLServer server(selfSigned(key.get()).get(), key.get());
    std::atomic<int> requests = 0;
    server.Post("/", [&](auto&, auto&) { ++requests; });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::jthread listener([&] { server.listen_after_bind(); });

    httplib::SSLClient credulous("127.0.0.1", port);
    credulous.enable_server_certificate_verification(false);
    EXPECT_TRUE(credulous.Post("/", "secret", "text/plain"));
    EXPECT_EQ(requests.exchange(0), 1);

    // Starts as ok, so that a callback that never runs fails the test as well.
    http::Response response{.ok = true};
    http::send({.url = "https://127.0.0.1:" + std::to_string(port) + "/", .body = "secret"},
               [&](const http::Response& answer) { response = answer; });
    test::finishErrands();
    EXPECT_FALSE(response.ok);
    EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
    EXPECT_EQ(requests, 0);
    // Lets listen_after_bind() return; the destructor of listener then joins its thread.
    server.stop();
}

}  // namespace
}  // namespace engine
