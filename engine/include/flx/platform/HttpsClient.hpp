#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace flx {

struct HttpsOptions {
    std::chrono::milliseconds connectTimeout{10'000};
    // Bounds the whole request, connection included.
    std::chrono::milliseconds deadline{20'000};
    std::size_t maxBody = 64 * 1024;
    // Trusted roots, PEM; tests give their own.
    std::string caFile = "/etc/ssl/certs/ca-certificates.crt";
};

// One blocking GET of a plain-text body over TLS. The certificate chain and the host name are
// verified; redirects are not followed (any status outside 2xx is a failure).
class HttpsClient {
public:
    using Handler = std::function<void(const std::string&)>;

    explicit HttpsClient(std::string address, HttpsOptions options = {});

    // Called with the body.
    Handler onAnswer;
    // Called with a text saying what went wrong.
    Handler onFailure;

    // Returns once one of the two handlers has been called.
    void get();

private:
    std::string fetch();

    std::string address_;
    HttpsOptions options_;
};

}  // namespace flx
