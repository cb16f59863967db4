/*
 * Runs the HTTPS client against a local TLS server that sends a prepared reply, and checks the
 * request, the body or the failure text. The fixture makes its own certificate authority and
 * writes the root to a temporary folder, and the client's options point there. Each case issues a
 * certificate, starts a server with it and performs one request, whose callbacks fill an outcome.
 * Besides the content, the tests check that a request ends in a single callback, be it an answer
 * or a failure.
 */
#include "TlsTestServer.hpp"

#include "flx/platform/HttpsClient.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

using namespace std::chrono_literals;

using testsupport::TestCa;
using testsupport::TlsServer;

struct Outcome {
    std::optional<std::string> answer, failure;
    // Counts both callbacks together, so 1 means that one of them ran, once.
    int calls = 0;
};

class HttpsClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp() writes the chosen name over the X's, so this has to be a writable array and
        // not a pointer to a literal.
        char folder[] = "/tmp/https-test-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        folder_ = folder;
        options_.caFile = (folder_ / "ca.pem").string();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a client reads it.
        std::ofstream(options_.caFile) << ca_.pem();
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    Outcome get(const std::string& address, const flx::HttpsOptions& options) {
        Outcome outcome;
        flx::HttpsClient client(address, options);
        client.onAnswer = [&](const std::string& body) {
            outcome.answer = body;
            ++outcome.calls;
        };
        client.onFailure = [&](const std::string& message) {
            outcome.failure = message;
            ++outcome.calls;
        };
        // The callbacks hold the local outcome by reference, so the request has to be finished
        // when this call returns.
        client.get();
        return outcome;
    }

    Outcome get(const TlsServer& server, const std::string& path = "/version.downloadMe") {
        // The host name must match the one the certificates are issued for, or the client rejects
        // the connection.
        return get("https://localhost:" + std::to_string(server.port()) + path, options_);
    }

    std::filesystem::path folder_;
    TestCa ca_{"Test Root"};
    flx::HttpsOptions options_;
};

std::string withLength(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

TEST_F(HttpsClientTest, SendsOneGetAndAnswersWithTheBody) {
    struct Case {
        const char* path;
        const char* target;
    };
    // An empty path is sent as "/", also in front of a bare query. The fragment after "#" stays
    // with the client and is not part of the request.
    const Case cases[] = {
        {"/master/version.downloadMe?raw=1", "/master/version.downloadMe?raw=1"},
        {"", "/"},
        {"?raw=1", "/?raw=1"},
        {"/version.downloadMe#top", "/version.downloadMe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // A new server for each case, so request() cannot return what an earlier case sent.
        TlsServer server(ca_.issue("localhost"), withLength("1.4\n"));
        Outcome outcome = get(server, c.path);
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_EQ(outcome.answer, "1.4\n") << outcome.failure.value_or("");
        std::string request = server.request();
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(request.rfind(std::string("GET ") + c.target + " HTTP/1.1\r\n", 0), 0u) << request;
        // The port belongs in the Host header because it is not the default one for HTTPS.
        EXPECT_NE(request.find("\r\nHost: localhost:" + std::to_string(server.port()) + "\r\n"), std::string::npos) << request;
    }
}

TEST_F(HttpsClientTest, ReadsEveryFormOfBody) {
    struct Case {
        const char* name;
        std::string reply, body;
    };
    // Exactly 65536 bytes, the largest body that is accepted; the next test shows that one more
    // byte fails.
    std::string full(64 * 1024, 'x');
    // Chunk sizes are hexadecimal and may carry an extension. "A;note=1" announces 10 bytes: CR
    // LF, seven digits and a newline, so line ends inside a chunk are data. "1A" stands for the 26
    // letters. The HTTP/1.0 reply gives no length, so its body ends when the connection closes.
    const Case cases[] = {
        {"chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\n1.5\r\nA;note=1\r\n\r\n0123456\n\r\n0\r\n\r\n", "1.5\r\n0123456\n"},
        {"chunked upper-case size", "HTTP/1.1 200 OK\r\ntransfer-encoding: Chunked\r\n\r\n1A\r\nabcdefghijklmnopqrstuvwxyz\r\n0\r\n\r\n",
         "abcdefghijklmnopqrstuvwxyz"},
        {"read to close", "HTTP/1.0 200 OK\r\n\r\n1.4", "1.4"},
        {"empty", withLength(""), ""},
        {"exactly the cap", withLength(full), full},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TlsServer server(ca_.issue("localhost"), c.reply);
        Outcome outcome = get(server);
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_EQ(outcome.answer, c.body) << outcome.failure.value_or("");
    }
}

TEST_F(HttpsClientTest, FailsWithAClearText) {
    // Its root is not in the client's file, so a certificate from it fails although the host name
    // is right.
    TestCa stranger("Stranger Root");
    std::string overCap(64 * 1024 + 1, 'x');
    struct Case {
        const char* name;
        TestCa::Issued credentials;
        std::string reply;
        TlsServer::Mode mode;
        std::string failure;
    };
    // The two chunks of 0x8000 and 0x8001 bytes are 32768 + 32769 = 65537 together. Each alone is
    // under the cap, so the running total has to be checked. The huge chunk size has more hex
    // digits than 64 bits can hold and must be reported as too large, not wrap round to a small
    // number.
    const Case cases[] = {
        {"untrusted CA", stranger.issue("localhost"), withLength("1.4"), TlsServer::Mode::Reply, "certificate rejected"},
        {"wrong host name", ca_.issue("example.org"), withLength("1.4"), TlsServer::Mode::Reply, "certificate rejected"},
        {"silent server", ca_.issue("localhost"), "", TlsServer::Mode::SilentAfterAccept, "timed out"},
        {"stalls in the body", ca_.issue("localhost"), "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n1.", TlsServer::Mode::StallAfterReply,
         "timed out"},
        {"length over the cap", ca_.issue("localhost"), withLength(overCap), TlsServer::Mode::Reply, "larger than 65536"},
        {"chunks over the cap", ca_.issue("localhost"),
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n8000\r\n" + overCap.substr(0, 0x8000) + "\r\n8001\r\n" +
             overCap.substr(0, 0x8001) + "\r\n0\r\n\r\n",
         TlsServer::Mode::Reply, "larger than 65536"},
        {"huge chunk size", ca_.issue("localhost"), "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nffffffffffffffffffff\r\n",
         TlsServer::Mode::Reply, "larger than 65536"},
        {"read to close over the cap", ca_.issue("localhost"), "HTTP/1.0 200 OK\r\n\r\n" + overCap, TlsServer::Mode::Reply,
         "larger than 65536"},
        {"redirect not followed", ca_.issue("localhost"), "HTTP/1.1 301 Moved\r\nLocation: https://localhost/\r\nContent-Length: 0\r\n\r\n",
         TlsServer::Mode::Reply, "HTTP status 301"},
        {"bad chunk size", ca_.issue("localhost"), "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", TlsServer::Mode::Reply,
         "bad chunk size"},
        {"cut inside a chunk", ca_.issue("localhost"), "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10\r\nabc", TlsServer::Mode::Reply,
         "ended inside a chunk"},
        {"not HTTP", ca_.issue("localhost"), "hello\r\n\r\n", TlsServer::Mode::Reply, "no status line"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the servers that stall need the short deadline; the others keep the default, so that a
        // loaded machine cannot turn their failure into a timeout.
        options_.deadline = c.mode == TlsServer::Mode::Reply ? flx::HttpsOptions{}.deadline : 300ms;
        TlsServer server(c.credentials, c.reply, c.mode);
        Outcome outcome = get(server);
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_FALSE(outcome.answer);
        // Only a part of the message is compared, so the text around it is free to change. When no
        // failure came, the empty string stands in and the search finds nothing.
        EXPECT_NE(outcome.failure.value_or("").find(c.failure), std::string::npos) << outcome.failure.value_or("(none)");
    }
}

TEST_F(HttpsClientTest, FailsBeforeTalkingToAnyServer) {
    struct Case {
        std::string address, caFile, failure;
    };
    // The highest port is 65535, so 70000 is refused while the address is read. The last address
    // is well formed, and the missing root file has to be named as the reason, not a failed
    // connection to port 1.
    const Case cases[] = {
        {"http://localhost/version", options_.caFile, "not an https address"},
        {"https://user@localhost/version", options_.caFile, "not an https address"},
        {"", options_.caFile, "not an https address"},
        {"https://localhost:70000/", options_.caFile, "bad port"},
        {"https://localhost:1/version", (folder_ / "missing.pem").string(), "could not read trusted roots"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        flx::HttpsOptions options = options_;
        options.caFile = c.caFile;
        Outcome outcome = get(c.address, options);
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_NE(outcome.failure.value_or("").find(c.failure), std::string::npos) << outcome.failure.value_or("(none)");
    }
}

TEST_F(HttpsClientTest, RefusedConnectionFails) {
    // Declared outside the block because it is needed after the server has gone and released the
    // port.
    int port;
    {
        // A port that was free a moment ago and has nobody listening now.
        TlsServer server(ca_.issue("localhost"), "");
        port = server.port();
    }
    // The default options: the system's trusted roots load, and the failure is the connection's.
    Outcome outcome = get("https://127.0.0.1:" + std::to_string(port) + "/", flx::HttpsOptions{});
    EXPECT_NE(outcome.failure.value_or("").find("could not connect"), std::string::npos) << outcome.failure.value_or("(none)");
}

}  // namespace
