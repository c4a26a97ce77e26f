/*
 * Records that the server's JSON replies are read into; the two longer ones differ in what
 * `response` holds, a text or named numbers.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/fields.h"
#include "engine/core/ordered_map.h"

// The replies of the maker's web server.

struct BaseResponse {
    std::int64_t date = 0;
    bool success = false;
    int responseCode = 0;
    ENGINE_FIELDS(date, success, responseCode)
};

struct ErrorCommonResponse : BaseResponse {
    std::string response;
    // Names the inherited fields again, so a field added to BaseResponse belongs here too.
    ENGINE_FIELDS(date, success, responseCode, response)
};

struct SuccessCodeResponse : BaseResponse {
    engine::OrderedMap<std::string, int> response;
    ENGINE_FIELDS(date, success, responseCode, response)
};
