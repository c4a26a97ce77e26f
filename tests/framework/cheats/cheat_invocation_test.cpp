/*
 * Looks up registered cheats by name, damages some of the calls, and checks how the invoker
 * answers each one. A call carries the ids of its class and method and its arguments, and each of
 * these can make it fail in its own way. Every case must leave exactly one line in the error log.
 */
#include <gmock/gmock.h>

#include "framework/cheats/registry/cheat_method_invoker.h"
#include "support/error_log.h"

namespace {

using namespace OrvelFramework::Cheats;
using Result = CheatInvocation::Result;
using testing::ElementsAre;
using testing::HasSubstr;

// Throws for a name that is not registered, so a renamed cheat fails the test here and not in a
// misleading later check.
CheatMethodInvokeInfo CallOf(const std::string& method, const std::vector<CheatValue>& arguments = {}) {
    for (const CheatMethodInfo& cheat : CheatMethodInvoker::GetAllCheatMethods()) {
        if (cheat.methodName == method) return CheatMethodInvoker::GetInvokeInfo(cheat, arguments);
    }
    throw std::invalid_argument("No cheat is called " + method);
}

TEST(CheatInvocationTest, ACallSaysWhetherItWasMadeSkippedAsUnknownOrRefused) {
    ErrorLog errors;
    CheatMethodInvokeInfo unknownMethod = CallOf("DoSomethingA");
    // The class id stays valid, so the lookup gets as far as the method. That is a skip, not a
    // refusal, and leaves the refusal text empty.
    unknownMethod.methodGUID = "00000000-0000-0000-0000-00000000000A";
    CheatMethodInvokeInfo unknownClass = CallOf("DoSomethingA");
    unknownClass.classGUID = unknownMethod.methodGUID;
    const struct {
        CheatMethodInvokeInfo call;
        Result result;
        const char* logged;
    } cases[]{
        {CallOf("DoSomethingWithParametersA", {7, std::string("abc")}), Result::Made, "AAA with parameters"},
        {unknownMethod, Result::SkippedUnknownMethod, "no Cheat Method"},
        {unknownClass, Result::Refused, "no Cheat Class"},
        {CallOf("DoSomethingWithParametersA", {std::string("abc"), 7}), Result::Refused, "do not fit"},
    };
    for (const auto& [call, result, logged] : cases) {
        const CheatInvocation invoked = CheatMethodInvoker::Invoke(call);
        EXPECT_EQ(invoked.result, result) << logged;
        EXPECT_EQ(invoked.Refused(), !invoked.refusal.empty()) << logged;
        EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr(logged)));
    }
}

}  // namespace
