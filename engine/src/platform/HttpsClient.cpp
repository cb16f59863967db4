/*
 * Performs one blocking HTTPS GET and hands the body or an error text to a callback. get wraps
 * fetch, which splits the address, prepares TLS, connects, shakes hands, writes the request and
 * lets HttpReplyReader pull the reply through the session. mbedtls does its socket traffic through
 * Transport's static callbacks, which leave their error text in the Transport for TlsSession to
 * throw. One deadline covers the traffic from connecting to the last read.
 */
#include "flx/platform/HttpsClient.hpp"

#include "flx/platform/Deadline.hpp"
#include "flx/platform/Socket.hpp"

#include "platform/HttpReplyReader.hpp"
#include "platform/RegexPattern.hpp"

#include <fmt/format.h>
#include <mbedtls/ctr_drbg.h>
#include <mbedtls/entropy.h>
#include <mbedtls/error.h>
#include <mbedtls/net_sockets.h>
#include <mbedtls/ssl.h>
#include <mbedtls/x509_crt.h>

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace flx {

namespace {

// Being a std::runtime_error, it reaches the same catch in get as the errors of the socket and the
// reply reader.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Address {
    std::string host;
    int port = 443;
    std::string target;
};

Address splitAddress(const std::string& address) {
    // Groups are host, port and target. After the host, ':8443/list?n=2#top' gives port 8443 and
    // target '/list?n=2'; the fragment is matched but not captured, as it is not sent to a server.
    RegexPattern pattern(R"(^https://([a-z0-9.-]+)(?::([0-9]{1,5}))?([/?][^\s#]*)?(?:#\S*)?$)", PCRE2_CASELESS);
    auto groups = pattern.match(address);
    if (!groups) throw Failure(fmt::format("not an https address: {}", address));
    Address result;
    result.host = std::string(*(*groups)[1]);
    // Testing both the count and the value covers a group missing from the result as well as one
    // that took no part; either way the port stays 443.
    if (groups->size() > 2 && (*groups)[2]) {
        std::string_view port = *(*groups)[2];
        // The pattern allows at most five digits, so the number fits an int; the range check then
        // refuses 0 and 65536 to 99999.
        std::from_chars(port.data(), port.data() + port.size(), result.port);
        if (result.port < 1 || result.port > 65535) throw Failure(fmt::format("bad port in {}", address));
    }
    std::string_view target = groups->size() > 3 && (*groups)[3] ? *(*groups)[3] : std::string_view();
    // A request target must start with a slash: '?n=2' becomes '/?n=2', and an empty one becomes
    // '/'.
    result.target = target.starts_with('/') ? std::string(target) : fmt::format("/{}", target);
    return result;
}

std::string tlsErrorText(int code) {
    char text[200];
    mbedtls_strerror(code, text, sizeof text);
    return text;
}

// The socket as mbedtls sees it. Errors cannot be thrown through mbedtls, so the callbacks keep the
// text and return an error code.
struct Transport {
    Socket socket;
    // Held by reference, so the deadline must outlive the transport; fetch declares it first.
    const Deadline& deadline;
    std::string error;

    static int send(void* self, const unsigned char* data, size_t size) {
        auto& t = *static_cast<Transport*>(self);
        try {
            t.socket.sendAll({reinterpret_cast<const char*>(data), size}, t.deadline);
            return static_cast<int>(size);
        } catch (const std::runtime_error& e) {
            // Once the deadline has passed, the timeout is reported in place of whatever text the
            // socket gave.
            t.error = t.deadline.expired() ? "request timed out" : e.what();
            return MBEDTLS_ERR_NET_SEND_FAILED;
        }
    }

    static int receive(void* self, unsigned char* data, size_t size) {
        auto& t = *static_cast<Transport*>(self);
        try {
            auto got = t.socket.receive(reinterpret_cast<char*>(data), size, t.deadline);
            // An empty result means the deadline ran out, which differs from a count of zero
            // bytes.
            if (got) return static_cast<int>(*got);
            t.error = "request timed out";
            return MBEDTLS_ERR_SSL_TIMEOUT;
        } catch (const std::runtime_error& e) {
            t.error = e.what();
            return MBEDTLS_ERR_NET_RECV_FAILED;
        }
    }
};

// Owns the mbedtls contexts of one connection. They point at each other (ssl_ to config_, config_
// to roots_ and random_), so a copy would refer to the wrong object. handshake must come before
// write and readMore.
class TlsSession {
public:
    TlsSession(const HttpsOptions& options, const std::string& host) {
        mbedtls_entropy_init(&entropy_);
        mbedtls_ctr_drbg_init(&random_);
        mbedtls_x509_crt_init(&roots_);
        mbedtls_ssl_config_init(&config_);
        mbedtls_ssl_init(&ssl_);

        if (int rc = mbedtls_ctr_drbg_seed(&random_, mbedtls_entropy_func, &entropy_, nullptr, 0); rc != 0)
            throw Failure("random generator: " + tlsErrorText(rc));
        // A positive result counts certificates of the bundle that did not parse; the rest are used.
        if (mbedtls_x509_crt_parse_file(&roots_, options.caFile.c_str()) < 0 || roots_.raw.len == 0)
            throw Failure(fmt::format("could not read trusted roots from {}", options.caFile));
        if (int rc = mbedtls_ssl_config_defaults(&config_, MBEDTLS_SSL_IS_CLIENT, MBEDTLS_SSL_TRANSPORT_STREAM,
                                                 MBEDTLS_SSL_PRESET_DEFAULT);
            rc != 0)
            throw Failure("TLS setup: " + tlsErrorText(rc));
        // With this mode the handshake fails unless the server's certificate chain leads to one of
        // roots_.
        mbedtls_ssl_conf_authmode(&config_, MBEDTLS_SSL_VERIFY_REQUIRED);
        mbedtls_ssl_conf_ca_chain(&config_, &roots_, nullptr);
        mbedtls_ssl_conf_rng(&config_, mbedtls_ctr_drbg_random, &random_);
        if (int rc = mbedtls_ssl_setup(&ssl_, &config_); rc != 0) throw Failure("TLS setup: " + tlsErrorText(rc));
        // The name is sent to the server for choosing its certificate, and is also what the
        // certificate is checked against.
        if (int rc = mbedtls_ssl_set_hostname(&ssl_, host.c_str()); rc != 0) throw Failure("TLS setup: " + tlsErrorText(rc));
    }
    ~TlsSession() {
        // Users are freed before what they point at: the session, its configuration, then the
        // roots and generators.
        mbedtls_ssl_free(&ssl_);
        mbedtls_ssl_config_free(&config_);
        mbedtls_x509_crt_free(&roots_);
        mbedtls_ctr_drbg_free(&random_);
        mbedtls_entropy_free(&entropy_);
    }
    TlsSession(const TlsSession&) = delete;
    TlsSession& operator=(const TlsSession&) = delete;

    void handshake(Transport& transport) {
        transport_ = &transport;
        // mbedtls keeps this address and passes it to the callbacks as self, so the transport must
        // stay in place until the last read or write.
        mbedtls_ssl_set_bio(&ssl_, &transport, &Transport::send, &Transport::receive, nullptr);
        int rc = mbedtls_ssl_handshake(&ssl_);
        if (rc == 0) return;
        if (uint32_t flags = mbedtls_ssl_get_verify_result(&ssl_); rc == MBEDTLS_ERR_X509_CERT_VERIFY_FAILED && flags != 0) {
            char info[512];
            // Writes one line per problem found; the line breaks are then turned into semicolons
            // so the message fits on one line.
            mbedtls_x509_crt_verify_info(info, sizeof info, "", flags);
            std::string text = info;
            while (!text.empty() && text.back() == '\n') text.pop_back();
            for (char& c : text)
                if (c == '\n') c = ';';
            throw Failure("certificate rejected: " + text);
        }
        fail("TLS handshake failed", rc);
    }

    void write(std::string_view data) {
        while (!data.empty()) {
            // May accept only part of the data, since a TLS record has a limited size; the loop
            // sends the rest.
            int rc = mbedtls_ssl_write(&ssl_, reinterpret_cast<const unsigned char*>(data.data()), data.size());
            if (rc < 0) fail("send failed", rc);
            data.remove_prefix(static_cast<std::size_t>(rc));
        }
    }

    // Appends what arrives to into; false once the server has closed.
    bool readMore(std::string& into) {
        unsigned char buffer[4096];
        int rc = mbedtls_ssl_read(&ssl_, buffer, sizeof buffer);
        // Both results are an ordinary end of the stream here, as the request asks the server to
        // close after its reply.
        if (rc == 0 || rc == MBEDTLS_ERR_SSL_PEER_CLOSE_NOTIFY) return false;
        if (rc < 0) fail("receive failed", rc);
        into.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(rc));
        return true;
    }

private:
    [[noreturn]] void fail(std::string_view what, int rc) {
        // The text a callback kept is more precise than the code mbedtls passed back, so it wins.
        // transport_ is null until handshake sets it.
        if (!transport_->error.empty()) throw Failure(transport_->error);
        throw Failure(fmt::format("{}: {}", what, tlsErrorText(rc)));
    }

    mbedtls_entropy_context entropy_;
    mbedtls_ctr_drbg_context random_;
    mbedtls_x509_crt roots_;
    mbedtls_ssl_config config_;
    mbedtls_ssl_context ssl_;
    Transport* transport_ = nullptr;
};

}  // namespace

HttpsClient::HttpsClient(std::string address, HttpsOptions options) : address_(std::move(address)), options_(std::move(options)) {}

// Blocks until the reply is complete or has failed. onAnswer runs outside the try, so an exception
// thrown by that handler is not reported as a failed request.
void HttpsClient::get() {
    std::string body;
    try {
        body = fetch();
    } catch (const std::runtime_error& e) {
        if (onFailure) onFailure(e.what());
        return;
    }
    if (onAnswer) onAnswer(body);
}

std::string HttpsClient::fetch() {
    Deadline deadline(options_.deadline);
    Address address = splitAddress(address_);
    // Built before connecting, so an unreadable root bundle fails without any network traffic.
    TlsSession tls(options_, address.host);
    // Connecting stops at whichever limit comes first, the whole request's or the connection's
    // own.
    Transport transport{Socket::connectTcp(address.host, address.port,
                                           Deadline::earliest(deadline, Deadline(options_.connectTimeout))),
                        deadline, {}};
    tls.handshake(transport);
    // The default port is left out of the Host header; any other is added, as in 'name:8443'.
    std::string hostHeader = address.port == 443 ? address.host : fmt::format("{}:{}", address.host, address.port);
    tls.write(fmt::format("GET {} HTTP/1.1\r\nHost: {}\r\nConnection: close\r\n\r\n", address.target, hostHeader));
    return HttpReplyReader([&tls](std::string& into) { return tls.readMore(into); }, options_.maxBody).read();
}

}  // namespace flx
