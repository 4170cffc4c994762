#pragma once

#include "app/services/ServiceView.h"
#include "engine/ui/Label.h"
#include "platform/stand_ins/ServicePresenter.h"

namespace velmora {

/// A system sheet with a few buttons: a test purchase, a sign-in, a review, a shared picture.
class ServiceSheet : public ServiceView {
public:
    void Populate(const ServicePresenter::Sheet& sheet);

private:
    PIECE(Label, txtTitle);
    PIECE(Label, txtText);
    PIECE(Node, buttons);
    PIECE(Button, btnMain);
    PIECE(Button, btnOther);
};

} // namespace velmora
