/*
 * Checks two parsers of typed text with tables of inputs: one splits a code from its parameter,
 * the other accepts or rejects email addresses.
 */
#include <gtest/gtest.h>

#include "framework/cheats/codes/email_address.h"
#include "framework/cheats/codes/typed_code.h"

namespace {

TEST(TypedCodeTest, OnlyAPlainFirstWordIsSplitOff) {
    // Spaces between code and parameter are dropped, but those inside or after the parameter stay.
    // A first word with a mark such as ! leaves the whole text as the code.
    const struct {
        const char* text;
        const char* code;
        const char* parameter;
    } cases[]{{"gift", "gift", ""},
              {"ñRun-1_@  a , b ", "ñRun-1_@", "a , b "},
              {" late", "", "late"},
              {"wow! such code", "wow! such code", ""},
              {"", "", ""}};
    for (const auto& [text, code, parameter] : cases) {
        EXPECT_EQ(TypedCode::Split(text).code, code);
        EXPECT_EQ(TypedCode::Split(text).parameter, parameter);
    }
}

TEST(EmailAddressTest, TellsAddressesFromNearMisses) {
    // An address may lack the part before the @, and a quoted part may hold spaces and escaped
    // quotes.
    for (const char* good : {"a@bc.de", "A.b+c@my-host.co.uk", "@bc.de", R"("a \" @b"@bc.de)"}) {
        EXPECT_TRUE(IsEmailAddress(good)) << good;
    }
    for (const char* bad :
         {"a@b.de", ".a@bc.de", "a.@bc.de", "a..b@bc.de", "a@bc.d", "a b@bc.de", R"("a"b"@bc.de)", "a"}) {
        EXPECT_FALSE(IsEmailAddress(bad)) << bad;
    }
}

}  // namespace
