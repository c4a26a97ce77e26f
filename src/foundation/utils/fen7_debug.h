/*
 * Forwards log lines to the engine's log in builds with ENABLE_LOG and does nothing with them in
 * others. The plain calls, the Format variants and DrawLine all end in the private Write, which
 * picks the level and puts the context's description in front. No state is kept, so calls may come
 * in any order.
 */
#pragma once

#include <exception>
#include <string_view>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

// Logging that exists only in builds that define ENABLE_LOG. A context names the object that the line is about.
class Fen7Debug {
public:
    using Context = const engine::Object*;

    // Only a name for the symbol: the #ifdef below tests ENABLE_LOG itself, so changing this
    // string switches nothing.
    static constexpr const char* LOGGER_SYMBOL = "ENABLE_LOG";

    static void Log(std::string_view message, Context context = nullptr) { Write(Level::Info, message, context); }
    static void LogWarning(std::string_view message, Context context = nullptr) {
        Write(Level::Warning, message, context);
    }
    static void LogError(std::string_view message, Context context = nullptr) { Write(Level::Error, message, context); }
    static void LogException(const std::exception& error, Context context = nullptr) {
        LogError(error.what(), context);
    }

    static void LogFormat(std::string_view format, const engine::FormatArgs& values, Context context = nullptr) {
        // Write would drop the line anyway; testing here as well spares the formatting when
        // logging is off. The caller still builds `values`.
        if (kEnabled) Log(engine::FormatList(format, values), context);
    }
    static void LogWarningFormat(std::string_view format, const engine::FormatArgs& values, Context context = nullptr) {
        if (kEnabled) LogWarning(engine::FormatList(format, values), context);
    }
    static void LogErrorFormat(std::string_view format, const engine::FormatArgs& values, Context context = nullptr) {
        if (kEnabled) LogError(engine::FormatList(format, values), context);
    }

    // There is no editor view to draw in, so the line is logged.
    static void DrawLine(engine::Vec2 start, engine::Vec2 end) {
        LogFormat("Line from ({0}, {1}) to ({2}, {3})", {start.x, start.y, end.x, end.y});
    }

private:
    using Level = engine::log::Level;

#ifdef ENABLE_LOG
    // A constant rather than #ifdefs around the calls, so the logging code is compiled in both
    // kinds of build. Sources of one program must agree on ENABLE_LOG, since inline functions may
    // not differ between them.
    static constexpr bool kEnabled = true;
#else
    static constexpr bool kEnabled = false;
#endif

    static void Write(Level level, std::string_view message, Context context) {
        // With a context that describes itself as "Hat", the message "lost" becomes "Hat: lost";
        // without one it stays "lost".
        if (kEnabled) engine::log::Write(level, (context ? context->Describe() + ": " : "").append(message));
    }
};
