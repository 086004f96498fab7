#pragma once

// The classes of Shop/ by name only, for headers that hold or pass them without looking inside.

class NewShopData;
class NewShopIAPData;
class ShopPlayerData;
class VaultUserData;
