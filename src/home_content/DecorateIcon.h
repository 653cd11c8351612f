// The choice icon of a decoration.
#pragma once

#include "data/tables/DecorateTemplate.h"
#include "home_content/ChoiceIcon.h"

namespace larkspur
{

class DecorateIcon : public ChoiceIcon
{
public:
    // Null until Bind sets it. Bind must come before IsOptionLocked and Pick, since both
    // dereference it.
    const DecorateTemplate* _DecorateTemplate = nullptr;

private:
    std::string_view Bind(std::string_view id) override;
    bool IsOptionLocked() const override;
    ChoicePanel Panel() const override;
    void Pick() override;
};

} // namespace larkspur
