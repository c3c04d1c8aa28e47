#pragma once

#include "engine/widgets/edit_box.h"
#include "ui/base_view.h"
#include "ui/single_instance.h"

// The two forms of the private lobby, which handles the replies. Both stay open after sending.
namespace niu {

/// Asks for a new room's name, and for a password if it is to be locked.
class createRoom : public baseView, public SingleInstance<createRoom> {
public:
    static void show() { open(); }
    createRoom();

private:
    void confirm();

    Ref<EditBox> nameBox_;
    Ref<EditBox> passwordBox_;
};

/// Asks for the password of the room whose number is the own `tableId`.
class inputPrivatePsw : public baseView, public SingleInstance<inputPrivatePsw> {
public:
    static void show() { open(); }
    inputPrivatePsw();
};

/// Asks for a seat in the room whose number is the own `tableId`.
void requestPrivateRoom(const std::string& password);

}  // namespace niu
