#include "engine/java/JavaBridge.h"

#include "engine/base/RunState.h"
#include "engine/scene/Scenes.h"

namespace engine
{
namespace
{

struct Installed
{
    std::shared_ptr<JavaBridge> bridge;
};

} // namespace

JavaBridge& JavaBridge::Current()
{
    const auto& bridge = RunState<Installed>().bridge;
    if (!bridge)
        throw JavaError("This program has no Java bridge");
    return *bridge;
}

void JavaBridge::Install(std::shared_ptr<JavaBridge> bridge)
{
    RunState<Installed>().bridge = std::move(bridge);
}

void JavaBridge::DeliverMessages()
{
    const std::shared_ptr<JavaBridge> bridge = RunState<Installed>().bridge;
    if (!bridge)
        return;

    bridge->Poll();
    for (const Message& message : bridge->TakeMessages())
        RunGuarded([&] { SendMessage(message.objectName, message.method, message.payload); });
}

void JavaBridge::Post(std::string objectName, std::string method, std::string payload)
{
    const std::scoped_lock lock(mMutex);
    mMessages.push_back({std::move(objectName), std::move(method), std::move(payload)});
}

std::vector<JavaBridge::Message> JavaBridge::TakeMessages()
{
    const std::scoped_lock lock(mMutex);
    return std::exchange(mMessages, {});
}

} // namespace engine
