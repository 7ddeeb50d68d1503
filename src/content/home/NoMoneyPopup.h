#pragma once

class Entity;

namespace Home {
class PopupNoMoney;
}

/// It starts hidden, and keeps clear of the shop's ads.
Home::PopupNoMoney& AddNoMoneyPopup(Entity& screens);
