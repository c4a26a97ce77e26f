/*
 * Splits a script into numbered lines and hands them out one at a time. Until a While is played,
 * `Next` takes the lines in order and stops at the first without a keyword. The While's state then
 * calls `FindWhile`, which cuts the whole script into chunks, and from there `ReadLoop` moves the
 * position and `GetActionToRead` fetches the line. Markers are left out of the chunks, so
 * `FindWhile` runs once per walk.
 */
#include "framework/replay/script/script_walk.h"

#include "engine/core/strings.h"

namespace Brasswick::OrvelFramework::ReplayInputsSystem {
namespace {

bool IsWhile(const ScriptLine& line) {
    return line.Keyword() == "While";
}

bool IsEnd(const ScriptLine& line) {
    return line.Keyword() == "End";
}

}  // namespace

ScriptWalk::ScriptWalk(std::string_view script) {
    for (int number = 1; std::string & text : engine::Split(script, "\n")) {
        macroToArray_.push_back(ScriptLine::Of(number++, std::move(text)));
    }
}

std::optional<ScriptLine> ScriptWalk::Next() {
    if (!actionsList_.empty()) {
        ReadLoop();
        return GetActionToRead();
    }
    if (index_ >= macroToArray_.size() || macroToArray_[index_].Keyword().empty()) return std::nullopt;
    return macroToArray_[index_++];
}

void ScriptWalk::FindWhile(const ScriptLine& opening) {
    // Line numbers start at 1, so `begin() + opening.number` is the line after the While.
    if (std::none_of(macroToArray_.begin() + opening.number, macroToArray_.end(), IsEnd)) {
        throw ScriptError(opening, "no End follows this While");
    }
    AddChunks();
    MarkGoBack();
}

void ScriptWalk::AddChunks() {
    for (const ScriptLine& line : macroToArray_) {
        if (!IsWhile(line) && !IsEnd(line)) continue;
        const int count = line.Tokens().size() > 1 ? ReplayUtils::GetWholeNumber(line, 1) : 0;
        actionsList_.push_back({.index = line.number - 1, .loops = count, .maxLoops = count});
    }

    // The last marker's chunk stays empty: what follows that marker is the tail.
    for (std::size_t i = 0; i + 1 < actionsList_.size(); ++i) {
        LoopChunk& chunk = actionsList_[i];
        const auto marker = macroToArray_.begin() + chunk.index;
        chunk.isLoop = IsWhile(*marker);
        chunk.actions.assign(marker + 1, macroToArray_.begin() + actionsList_[i + 1].index);
        // `ReadLoop` steps over an empty chunk, and `GetActionToRead` takes one for the end of the
        // script. "Wait 0" gives this chunk a line to play.
        if (chunk.actions.empty()) chunk.actions.push_back({marker->number, "Wait 0"});
    }

    const int tailIndex = actionsList_.back().index + 1;
    const auto tail = macroToArray_.begin() + tailIndex;
    // The "\r" is trimmed so that an empty line with a Windows line end also ends the tail.
    const auto isEmpty = [](const ScriptLine& line) { return engine::Trim(line.text, "\r").empty(); };
    actionsList_.push_back({.index = tailIndex, .actions = {tail, std::find_if(tail, macroToArray_.end(), isEmpty)}});
}

void ScriptWalk::MarkGoBack() {
    const auto neitherLoops = [](const LoopChunk& a, const LoopChunk& b) { return !a.isLoop && !b.isLoop; };
    const auto pair = std::ranges::adjacent_find(actionsList_, neitherLoops);
    // Only the first such pair counts. With one While and one End it is the End's empty chunk and
    // the tail, so the tail gets the mark.
    if (pair != actionsList_.end()) std::next(pair)->getBack = true;
}

// Take "While 2", a Tap, End and a tail. `savedLoopIndex_` goes from -1 to 0 and the Tap plays;
// `loops` drops to 1 and it plays again, then to 0 and it plays a third time. After that the End's
// empty chunk is stepped over and the tail plays.
void ScriptWalk::ReadLoop() {
    if (whileLoopIndex_ >= actionsList_.size()) return;
    ++savedLoopIndex_;

    if (Current().getBack && IsUsedUp()) {
        // Starts at 1, because the first chunk's count is the number of returns still due, and
        // restoring it could repeat the script for ever. With 1 left it drops to 0 and the walk
        // returns; the next time it drops to -1 and the walk goes on.
        for (std::size_t i = 1; i < actionsList_.size(); ++i) actionsList_[i].loops = actionsList_[i].maxLoops;
        savedLoopIndex_ = 0;
        paso_ = false;
        whileLoopIndex_ = --actionsList_.front().loops < 0 ? whileLoopIndex_ + 1 : 0;
        return;
    }
    if (!IsUsedUp()) return;

    savedLoopIndex_ = 0;
    const std::size_t next = whileLoopIndex_ + 1;
    const bool hasNext = next < actionsList_.size();
    if (Current().loops <= 0) {
        whileLoopIndex_ = hasNext && actionsList_[next].actions.empty() ? next + 1 : next;
    } else if (hasNext && actionsList_[next].isLoop && !paso_) {
        // The step leaves this chunk's `loops` as they are. While `paso_` is set, a chunk with
        // repeats left repeats by itself instead of stepping into a loop after it.
        paso_ = true;
        whileLoopIndex_ = next;
    } else {
        --Current().loops;
    }
}

std::optional<ScriptLine> ScriptWalk::GetActionToRead() const {
    if (whileLoopIndex_ >= actionsList_.size()) return std::nullopt;
    const std::vector<ScriptLine>& actions = actionsList_[whileLoopIndex_].actions;
    return savedLoopIndex_ < std::ssize(actions) ? std::optional(actions[savedLoopIndex_]) : std::nullopt;
}

}  // namespace Brasswick::OrvelFramework::ReplayInputsSystem
