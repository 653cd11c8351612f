// The choice icon of something to wear: clothes or make-up.
#pragma once

#include "data/tables/DressUpTemplate.h"
#include "home_content/ChoiceIcon.h"

namespace larkspur
{

class MakeUpIcon : public ChoiceIcon
{
public:
    const DressUpTemplate* _DressUpTemplate = nullptr;

private:
    std::string_view Bind(std::string_view id) override;
    bool IsOptionLocked() const override;
    ChoicePanel Panel() const override;
    void Pick() override;
};

} // namespace larkspur
