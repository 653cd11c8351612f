// Sending a request with the cross-promotion service's headers.
#pragma once

#include "engine/net/Http.h"

namespace larkspur::ExtensionMethod
{

// Appends without replacing: a name that the request already has then stands in its list twice.
inline void SetRequestHeader(engine::HttpRequest& request, const engine::HttpHeaders& headers)
{
    request.headers.insert(request.headers.end(), headers.begin(), headers.end());
}

// The request is taken by value, so the caller's own keeps its headers.
inline engine::HttpTransfer SendWebRequest(engine::HttpRequest request, const engine::HttpHeaders& headers)
{
    SetRequestHeader(request, headers);
    return engine::HttpTransfer(std::move(request));
}

} // namespace larkspur::ExtensionMethod
