// The toast: a line of text that stays for a second of game time.
#pragma once

#include "core/Prelude.h"
#include "engine/text/Text.h"

namespace larkspur
{

class Tips : public Component
{
public:
    void Show(std::string_view text) { Text_Info->SetText(text); }

    void Describe(Fields& fields) override;

protected:
    void OnUpdate() override;

private:
    Handle<Text> Text_Info;
    float LifeTime = 1;
};

} // namespace larkspur
