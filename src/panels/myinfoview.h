#pragma once

#include <variant>

#include "engine/widgets/edit_box.h"
#include "panels/submissions.h"
#include "shop/reply_effects.h"
#include "ui/base_view.h"
#include "ui/single_instance.h"

namespace niu {

/// The player's own profile: picture, nickname and sex, which closing the popup saves, then property and
/// record.
class myinfoview : public baseView, public SingleInstance<myinfoview> {
public:
    static void show() { open(); }

    myinfoview();

    /// Uploads the picture in the player's record, if there is one.
    void updatepic();

private:
    static void buyMoney();

    Button* headButton();
    Node* nameRow();
    Node* sexRow();
    void addProperty(LinearBox* rows);

    void showManOrWoman(bool man);
    void showVip();
    void updateInfo();
    void saveAndClose();

    void httpReqSuccess(const httpRspMsg& reply) override;
    void httpReqError(const httpRspMsg& failure) override { saveAnswered(failure); }
    void saveAnswered(const httpRspMsg& reply);
    void uploadAnswered(const httpRspMsg& reply);
    void vipAnswered(const httpRspMsg& reply);

    Ref<Sprite> head_;
    Ref<EditBox> nickname_;
    Ref<Button> male_;
    Ref<Button> female_;
    Ref<Label> vipDays_;
    Ref<Label> coins_;
    std::string openingNickname_;
    int chosenSex_;
    /// The replies carry what each save asked for.
    Submissions<std::monostate> saves_{kProfileMethod};
};

}  // namespace niu
