#pragma once

#include <string>
#include <string_view>

namespace Tamsel::Core {

// One call as a debug view of calls shows it. The request and reply texts it keeps have the values of
// "session", "receipt", "key" and "token" left out and a save "body" shortened.
class ServerCallDebugEntry {
public:
    std::string url;
    std::string route;
    float time = 0.0f;
    int response_code = 0;
    // From the reply's "errorCode" and "result"; -99 until a reply gives them.
    int errorCode = -99;
    int resultCode = -99;

    const std::string& call() const { return _call; }
    void SetCall(std::string_view request);
    const std::string& response() const { return _response; }
    // Stores the reply and, when it is a JSON object, takes its "result" and "errorCode" as integers. A reply
    // that starts like an object but cannot be read is logged as a warning and changes nothing else.
    void SetResponse(std::string_view reply);

private:
    std::string _call;
    std::string _response;
};

} // namespace Tamsel::Core
