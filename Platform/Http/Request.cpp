/*
 * Builds GET and form POST requests from a URL, leaving time limits, body cap and redirect policy
 * at the defaults.
 */
#include "Platform/Http/Request.h"

#include <utility>

namespace Platform::Http {

Request Request::Get(std::string url) {
    Request r;
    r.url = std::move(url);
    return r;
}

Request Request::PostForm(std::string url, std::vector<HttpField> fields) {
    Request r;
    r.method = Method::Post;
    r.url = std::move(url);
    r.form = std::move(fields);
    return r;
}

} // namespace Platform::Http
