// Stands in for the phone's app-services SDK behind the Android variant, in playtest and in the tests.
#pragma once

#include "engine/java/ScriptedBridge.h"

namespace larkspur
{

class ScriptedSdk : public engine::ScriptedBridge
{
public:
    enum class AdOutcome
    {
        Reward,
        Skip, // the ad closes without its reward
        None, // no ad is available
    };

    struct AnalyticsEvent
    {
        std::string name;
        // In the order sent. An event with a single value, such as an error report, has it under "value".
        std::vector<std::pair<std::string, std::string>> params;

        // Empty when there is no such parameter.
        std::string Param(std::string_view key) const;
    };

    ScriptedSdk();

    // Makes a new one the Java bridge of the running engine, which owns it. Call it before the launch.
    static ScriptedSdk& Install(std::string appTag = {});

    // The events since this was last asked, oldest first.
    std::vector<AnalyticsEvent> TakeEvents();
    // Sends the application object an answer of the caller's choosing.
    void Answer(std::string method, std::string payload = {}, double afterSeconds = 0);
    // Replaces a static method of the SDK's class; without a body it does nothing, and so never answers.
    void Override(const std::string& method, Method body = {}) { Define(mClass, method, std::move(body)); }

    // How requests end from now on.
    AdOutcome ads = AdOutcome::Reward;
    bool storeSucceeds = true;
    double adSeconds = 0.5;
    double storeSeconds = 0.5;
    // What a restore reports; every successful purchase is added.
    std::vector<std::string> ownedProducts;

    std::string appTag;
    std::string channel = "direct";
    std::string deviceInformation = R"({"model":"scripted"})";

private:
    void DefineAction(const std::string& method, std::function<void(const engine::JavaArguments&)> body);
    void DefineQueries();
    void DefineAds();
    void DefineStore();
    void DefineAnalytics();

    engine::JavaObject mClass;
    std::map<std::string, std::string> mNativeValues;
    std::vector<AnalyticsEvent> mEvents;
};

} // namespace larkspur
