/*
 * Gives a test both ends of trust for a TLS client: a private authority whose certificate the
 * client can be told to accept, and a local server that presents a certificate issued by it. A
 * test creates a TestCa, passes the result of issue() to a TlsServer and connects to port(). The
 * server runs on its own thread, takes one connection, records the request and sends the scripted
 * reply. Destroying the server raises a stop flag and joins that thread, so the destructor waits
 * for a conversation still in progress.
 */
#pragma once

#include <mbedtls/ctr_drbg.h>
#include <mbedtls/ecp.h>
#include <mbedtls/entropy.h>
#include <mbedtls/net_sockets.h>
#include <mbedtls/pk.h>
#include <mbedtls/ssl.h>
#include <mbedtls/x509_crt.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

// A certificate authority and a one-connection TLS server on 127.0.0.1, for the tests of the
// HTTPS client and of the game's version check.
namespace testsupport {

// For the mbedTLS calls that return 0 on success; the error code ends up in the exception text.
inline void check(int rc, const char* what) {
    if (rc != 0) throw std::runtime_error(std::string(what) + " failed: " + std::to_string(rc));
}

// The generator keeps a pointer to entropy and draws on it again when it reseeds, so both live in
// one object and are freed in reverse order. For the same reason the object must stay where it was
// built.
struct TlsRandom {
    mbedtls_entropy_context entropy;
    mbedtls_ctr_drbg_context drbg;
    TlsRandom() {
        mbedtls_entropy_init(&entropy);
        mbedtls_ctr_drbg_init(&drbg);
        check(mbedtls_ctr_drbg_seed(&drbg, mbedtls_entropy_func, &entropy, nullptr, 0), "seed");
    }
    ~TlsRandom() {
        mbedtls_ctr_drbg_free(&drbg);
        mbedtls_entropy_free(&entropy);
    }
};

// A fresh P-256 key pair. The random source is used during construction and is not kept.
struct TlsKey {
    mbedtls_pk_context pk;
    explicit TlsKey(TlsRandom& random) {
        mbedtls_pk_init(&pk);
        check(mbedtls_pk_setup(&pk, mbedtls_pk_info_from_type(MBEDTLS_PK_ECKEY)), "pk setup");
        check(mbedtls_ecp_gen_key(MBEDTLS_ECP_DP_SECP256R1, mbedtls_pk_ec(pk), mbedtls_ctr_drbg_random, &random.drbg), "key");
    }
    ~TlsKey() { mbedtls_pk_free(&pk); }
    std::string pem() {
        // The PEM writer ends its text with a null byte, so the conversion to a string stops at
        // the right place.
        unsigned char text[2048] = {};
        check(mbedtls_pk_write_key_pem(&pk, text, sizeof text), "key pem");
        return reinterpret_cast<char*>(text);
    }
};

// A certificate authority made for the test, issuing server certificates.
class TestCa {
public:
    // The authority signs itself: subject and issuer are both name_, and key_ is on both sides.
    // This happens in the body because sign() also uses serial_, which is declared last and is
    // initialised by then.
    explicit TestCa(std::string name) : name_("CN=" + std::move(name)), key_(random_) { pem_ = sign(name_, key_, true); }

    const std::string& pem() const { return pem_; }

    struct Issued {
        std::string certificate, key;
    };
    // Each call makes a new key. The host goes into the common name; no alternative names are
    // written.
    Issued issue(const std::string& host) {
        TlsKey key(random_);
        return {sign("CN=" + host, key, false), key.pem()};
    }

private:
    std::string sign(const std::string& subject, TlsKey& subjectKey, bool isCa) {
        mbedtls_x509write_cert crt;
        mbedtls_x509write_crt_init(&crt);
        mbedtls_mpi serial;
        mbedtls_mpi_init(&serial);
        // Counts up before use, so the authority's own certificate has serial 1 and the first
        // issued one has 2. Certificates of one issuer need distinct serials.
        mbedtls_mpi_lset(&serial, ++serial_);
        mbedtls_x509write_crt_set_version(&crt, MBEDTLS_X509_CRT_VERSION_3);
        mbedtls_x509write_crt_set_md_alg(&crt, MBEDTLS_MD_SHA256);
        mbedtls_x509write_crt_set_subject_key(&crt, &subjectKey.pk);
        mbedtls_x509write_crt_set_issuer_key(&crt, &key_.pk);
        check(mbedtls_x509write_crt_set_subject_name(&crt, subject.c_str()), "subject");
        check(mbedtls_x509write_crt_set_issuer_name(&crt, name_.c_str()), "issuer");
        check(mbedtls_x509write_crt_set_serial(&crt, &serial), "serial");
        check(mbedtls_x509write_crt_set_validity(&crt, "20200101000000", "20491231235959"), "validity");
        // The -1 sets no limit on the length of the chain. The CA flag is what lets a client
        // accept this certificate as an issuer of others.
        check(mbedtls_x509write_crt_set_basic_constraints(&crt, isCa ? 1 : 0, -1), "constraints");
        if (isCa) check(mbedtls_x509write_crt_set_key_usage(&crt, MBEDTLS_X509_KU_KEY_CERT_SIGN), "usage");
        unsigned char text[4096] = {};
        int rc = mbedtls_x509write_crt_pem(&crt, text, sizeof text, mbedtls_ctr_drbg_random, &random_.drbg);
        // The result is checked after the two contexts are freed, so a failed write does not leak
        // them.
        mbedtls_mpi_free(&serial);
        mbedtls_x509write_crt_free(&crt);
        check(rc, "certificate pem");
        return reinterpret_cast<char*>(text);
    }

    // Declaration order matters: key_ is generated from random_ in the initialiser list, so
    // random_ has to come first.
    TlsRandom random_;
    std::string name_;
    TlsKey key_;
    std::string pem_;
    int serial_ = 0;
};

// Serves one TLS connection on 127.0.0.1 with a scripted reply.
class TlsServer {
public:
    // Reply answers and closes. SilentAfterAccept takes the connection but never starts the
    // handshake, and StallAfterReply sends everything but holds the connection open; both last
    // until the server is destroyed, which lets a test exercise a client's timeouts.
    enum class Mode { Reply, SilentAfterAccept, StallAfterReply };

    TlsServer(TestCa::Issued credentials, std::string reply, Mode mode = Mode::Reply)
        : credentials_(std::move(credentials)), reply_(std::move(reply)), mode_(mode) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // The port is left at 0, so the system picks a free one, and getsockname below reads it
        // back. Tests running side by side therefore don't compete for a fixed port.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 4) != 0)
            throw std::runtime_error("listen failed");
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started last, when the socket is already listening, so a client may connect as soon as
        // the constructor returns, even before the thread first polls.
        thread_ = std::thread([this] { serve(); });
    }

    ~TlsServer() {
        {
            // The lock is released before the join, since the server thread needs the same mutex
            // to see the flag. Setting the flag under it means waitForStop cannot miss the
            // notification between its test and its sleep.
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        stopped_.notify_all();
        thread_.join();
        ::close(listener_);
    }

    int port() const { return port_; }

    // Empty until the request has been read. It is stored before the first byte of the reply goes
    // out, so a client that has received any of the reply will find it here.
    std::string request() {
        std::lock_guard lock(mutex_);
        return request_;
    }

private:
    bool stopping() {
        std::lock_guard lock(mutex_);
        return stop_;
    }

    void waitForStop() {
        std::unique_lock lock(mutex_);
        stopped_.wait(lock, [this] { return stop_; });
    }

    void serve() {
        pollfd entry{listener_, POLLIN, 0};
        // Polling in steps of 50 ms instead of blocking in accept lets the destructor end a server
        // to which no client ever connected.
        while (poll(&entry, 1, 50) == 0)
            if (stopping()) return;
        mbedtls_net_context client;
        mbedtls_net_init(&client);
        client.fd = accept(listener_, nullptr, nullptr);
        if (mode_ == Mode::SilentAfterAccept)
            waitForStop();
        else
            talk(client);
        mbedtls_net_free(&client);
    }

    // A client that gave up must not kill the test with SIGPIPE.
    static int sendQuietly(void* context, const unsigned char* data, size_t size) {
        // May send less than asked; mbedTLS takes the returned count and calls again for the rest.
        ssize_t sent = ::send(static_cast<mbedtls_net_context*>(context)->fd, data, size, MSG_NOSIGNAL);
        return sent < 0 ? MBEDTLS_ERR_NET_SEND_FAILED : static_cast<int>(sent);
    }

    void talk(mbedtls_net_context& client) {
        TlsRandom random;
        mbedtls_x509_crt certificate;
        mbedtls_pk_context key;
        mbedtls_ssl_config config;
        mbedtls_ssl_context ssl;
        mbedtls_x509_crt_init(&certificate);
        mbedtls_pk_init(&key);
        mbedtls_ssl_config_init(&config);
        mbedtls_ssl_init(&ssl);
        const auto& [certificatePem, keyPem] = credentials_;
        // For PEM input the parsers require the length to include the terminating null, hence the
        // + 1 here and for the key.
        mbedtls_x509_crt_parse(&certificate, reinterpret_cast<const unsigned char*>(certificatePem.c_str()), certificatePem.size() + 1);
        mbedtls_pk_parse_key(&key, reinterpret_cast<const unsigned char*>(keyPem.c_str()), keyPem.size() + 1, nullptr, 0);
        mbedtls_ssl_config_defaults(&config, MBEDTLS_SSL_IS_SERVER, MBEDTLS_SSL_TRANSPORT_STREAM, MBEDTLS_SSL_PRESET_DEFAULT);
        mbedtls_ssl_conf_rng(&config, mbedtls_ctr_drbg_random, &random.drbg);
        mbedtls_ssl_conf_own_cert(&config, &certificate, &key);
        mbedtls_ssl_setup(&ssl, &config);
        mbedtls_ssl_set_bio(&ssl, &client, sendQuietly, mbedtls_net_recv, nullptr);

        if (mbedtls_ssl_handshake(&ssl) == 0) {
            std::string received;
            unsigned char buffer[1024];
            int rc;
            // The search covers all bytes received so far because the blank line may be split
            // between two reads. Reading stops there, so a request body is not waited for; a close
            // or an error also ends the loop.
            while (received.find("\r\n\r\n") == std::string::npos && (rc = mbedtls_ssl_read(&ssl, buffer, sizeof buffer)) > 0)
                received.append(reinterpret_cast<char*>(buffer), static_cast<std::size_t>(rc));
            {
                std::lock_guard lock(mutex_);
                request_ = received;
            }
            std::string_view rest = reply_;
            // One write may take only part of a long reply, so the view advances by the accepted
            // count until nothing is left.
            while (!rest.empty() && (rc = mbedtls_ssl_write(&ssl, reinterpret_cast<const unsigned char*>(rest.data()), rest.size())) > 0)
                rest.remove_prefix(static_cast<std::size_t>(rc));
            if (mode_ == Mode::StallAfterReply) waitForStop();
            // Tells the client that the stream ended on purpose and was not cut off.
            mbedtls_ssl_close_notify(&ssl);
        }
        // The session points to the config, which in turn points to the key and certificate, so
        // they are freed from the user down to the used.
        mbedtls_ssl_free(&ssl);
        mbedtls_ssl_config_free(&config);
        mbedtls_pk_free(&key);
        mbedtls_x509_crt_free(&certificate);
    }

    TestCa::Issued credentials_;
    std::string reply_;
    Mode mode_;
    int listener_ = -1;
    int port_ = 0;
    // Guards stop_ and request_, which both threads touch. The credentials, reply, mode and port
    // are set before the thread starts and don't change afterwards.
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stop_ = false;
    std::string request_;
    std::thread thread_;
};

}  // namespace testsupport
