/*
 * Turns the text of a server's reply into a CheatResponse, leaving the cheat inside it as unparsed
 * text.
 */
#include "framework/cheats/registry/cheat_definition.h"

#include "framework/cheats/server/server_reply.h"

namespace OrvelFramework::Cheats {

std::optional<CheatDefinition::CheatResponse> CheatDefinition::CheatResponseParser::ParseData(std::string_view text) {
    return ParseRecord<CheatResponse>(text);
}

}  // namespace OrvelFramework::Cheats
