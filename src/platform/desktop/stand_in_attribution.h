/*
 * Turns attribution calls into entries of the call recorder, all starting with "attribution ", so
 * that a desktop run shows what would have been reported.
 */
#pragma once

#include <fmt/core.h>

#include "platform/attribution.h"
#include "platform/call_recorder.h"

namespace platform {

// Records the calls and sends nothing.
class StandInAttribution : public AttributionService {
public:
    // Leaves no entry, which keeps the key out of the recorded calls.
    void UseKey(const std::string&) override {}
    void SetOptedIn(bool value) override {
        // Holds the latest choice for others to read. It does not filter anything here: events are
        // recorded after an opt-out as well.
        optedIn = value;
        Record(value ? "opt in" : "opt out");
    }
    void SetAppStore(const std::string& store) override { Record("app store " + store); }
    void Connect() override { Record("connect"); }

    void SendEvent(const std::string& name) override { Record("event " + name); }
    void ReportImpression(const std::string& adUnit) override { Record("impression " + adUnit); }
    void ReportTransaction(const Transaction& sale) override {
        Record(fmt::format("purchase {} x{} {} {}", sale.productId, sale.quantity, sale.unitPrice, sale.currencyCode));
    }

    bool optedIn = false;

private:
    static void Record(const std::string& call) { Calls().Record("attribution " + call); }
};

}  // namespace platform
