#pragma once

#include "Platform/Http/HttpField.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace Platform::Http {

enum class Method { Get, Post };

// One HTTP request for HttpClient::Send. Only http and https addresses are accepted; https peers are always
// verified (certificate and host name).
struct Request {
    // Time limits when the caller gives none. The total bounds the whole exchange, so that a server that
    // accepts the connection and never answers ends as "no response" instead of holding its caller for ever.
    static constexpr std::chrono::milliseconds DefaultTimeout{30'000};
    static constexpr std::chrono::milliseconds DefaultConnectTimeout{10'000};
    // The largest response body accepted (and the ceiling of maxBodyBytes); a larger one is a failure.
    static constexpr std::size_t MaxBodyBytes = 32u * 1024u * 1024u;
    // The most header bytes accepted from one response.
    static constexpr std::size_t MaxHeaderBytes = 256u * 1024u;

    Method method = Method::Get;
    std::string url;
    // Post only: sent as an "application/x-www-form-urlencoded" body, fields in this order.
    std::vector<HttpField> form;
    // Extra request headers, sent as given.
    std::vector<HttpField> headers;
    // Whole exchange, and connecting alone. Zero or less means the default.
    std::chrono::milliseconds timeout = DefaultTimeout;
    std::chrono::milliseconds connectTimeout = DefaultConnectTimeout;
    // A smaller body cap for this request; never more than MaxBodyBytes.
    std::size_t maxBodyBytes = MaxBodyBytes;
    // Redirects are answered as responses (3xx with its Location header) unless this is set; followed ones
    // stay on http and https, five at most.
    bool followRedirects = false;

    static Request Get(std::string url);
    static Request PostForm(std::string url, std::vector<HttpField> fields);
};

} // namespace Platform::Http
