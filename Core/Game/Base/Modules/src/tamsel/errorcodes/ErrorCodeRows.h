#pragma once

// The rows of the result-code table shared by the client and the server, in their order of declaration, each
// as X(name, code). The codes are grouped in hundreds by area; the first code of most areas is its "none" row
// (no error in that area) and the code ending in 50 reports an invalid time. Only the areas this system has
// are here; a code that is not listed is unknown to the client and counts as an error.
#define TAMSEL_ERROR_CODE_ROWS(X) \
    /* General */ \
    X(None, 99) \
    X(NotImplemented, -1) \
    X(ResultFatalError, 0) \
    X(ResultOK, 1) \
    X(ResultCallError, 2) \
    X(UnexpectedException, 3) \
    X(ConnectionError, 4) \
    X(ErrorDownloadingGameData, 5) \
    X(UserBanned, 6) \
    X(ProxyError, 7) \
    X(BadSign, 10) \
    X(BadParameters, 11) \
    X(ClientVersionRequireUpdate, 12) \
    X(ServerUnderMaintenance, 13) \
    X(ResultSessionNotFound, 100) \
    X(ResultSessionAnotherDevice, 101) \
    /* Buildings */ \
    X(BuildingsNone, 200) \
    X(BuildingsNoResources, 201) \
    X(BuildingsInvalidOperation, 202) \
    X(BuildingsInvalidDefinition, 203) \
    X(BuildingsMainBuildingMissing, 204) \
    X(BuildingsInvalidMainBuildingLevel, 205) \
    X(BuildingsMaxQuantityReached, 206) \
    X(BuildingsMaxLevelReached, 207) \
    X(BuildingsInvalidTemplateId, 211) \
    X(BuildingsNoProduction, 212) \
    X(BuildingsInvalidInstanceId, 213) \
    X(BuildingsInvalidId, 214) \
    X(BuildingUsedId, 215) \
    X(BuildingStateInvalid, 216) \
    X(BuildingsWorkerNotAvailable, 217) \
    X(BuildingsMaxWorkersUsed, 218) \
    X(BuildingsInvalidTime, 250) \
    /* Items and skills */ \
    X(ItemsNone, 300) \
    X(ItemsNotStackable, 301) \
    X(ItemsInvalidOperation, 302) \
    X(ItemsNoQuantity, 304) \
    X(ItemsUnknownError, 310) \
    X(ItemsInvalidTemplateId, 311) \
    X(ItemsInvalidInstanceId, 313) \
    X(ItemsInvalidTime, 350) \
    X(ItemsCraftingInsufficientItems, 351) \
    X(ItemsSourceItemNotFound, 352) \
    X(ItemsCraftingNotEnoughResources, 353) \
    X(ItemsNotUpgradable, 354) \
    X(SkillsNone, 355) \
    X(SkillsNotUpgradable, 356) \
    X(SkillsSourceItemNotFound, 357) \
    X(SkillResourceNoQuantity, 358) \
    /* Loading the user */ \
    X(UnableToLoadUser, 400) \
    /* Inventories */ \
    X(InventoryNone, 500) \
    X(InventoryInvalidItem, 501) \
    X(InventoryFull, 507) \
    X(InventoryInvalidTemplateId, 511) \
    X(InventoryInvalidSlot, 512) \
    X(InventoryInvalidInstanceId, 513) \
    X(InventoryInvalidTime, 550) \
    /* Characters */ \
    X(CharacterNone, 600) \
    X(CharacterNoResources, 601) \
    X(CharacterNoFragments, 602) \
    X(CharacterInvalidDefinition, 603) \
    X(CharacterMaxLevelNeeded, 605) \
    X(CharacterMaxRarityReached, 607) \
    X(CharacterUnknownError, 610) \
    X(CharacterInvalidTemplateId, 611) \
    X(CharacterInvalidInstanceId, 613) \
    X(CharacterInvalidTime, 650) \
    /* Draws and spins */ \
    X(GachaNotFound, 700) \
    X(GachaConfigurationNotFound, 701) \
    X(SpinsConfigurationNotFound, 702) \
    X(SpinNotFound, 703) \
    X(SpinNotEnoughResources, 704) \
    X(SpinNotActive, 705) \
    X(SpinInvalidDate, 706) \
    /* Purchases */ \
    X(InAppNotFound, 800) \
    X(InGameNotFound, 801) \
    X(InGameInsufficientResources, 802) \
    X(InAppInvalidReceipt, 803) \
    /* User */ \
    X(UsedOrInvalidNick, 900) \
    X(UserAlreadyHasNick, 901) \
    X(UserUnknownResource, 902) \
    X(UserResourcePremiumNotFound, 903) \
    X(UserFillWarehouseInsufficientPremium, 904) \
    X(UserFillAlreadyMax, 905) \
    /* Creating the player */ \
    X(ResultBIErrorCreatePlayerError, 1000) \
    /* Quests */ \
    X(QuestsNotFound, 1100) \
    X(QuestsNotComplete, 1101) \
    X(QuestsUnableToClaimUnknown, 1102) \
    X(QuestsAlreadyClaimed, 1103) \
    /* Inbox */ \
    X(InBoxOk, 1200) \
    X(InBoxMessageNotFound, 1201) \
    X(InBoxMessageHasNoRewards, 1202) \
    /* Sales */ \
    X(SaleTierNotFound, 1301) \
    X(SaleNotFound, 1302) \
    X(SaleIndexInvalid, 1303) \
    /* Incremental sales */ \
    X(IncrementalSaleNotFound, 1401) \
    X(IncrementalSaleNotEnoughtResources, 1402) \
    X(IncrementalSalePurchaseLimitReached, 1403) \
    /* Friends */ \
    X(FriendsInvalidUser, 1500) \
    X(FriendsMaxFriendsReached, 1501) \
    X(FriendsUserAlreadyFriend, 1502) \
    X(FriendsUserAlreadyPending, 1503) \
    X(FriendsUserNotPending, 1504) \
    X(FriendsOtherMaxFriendsReached, 1505) \
    X(FriendsNotFriends, 1506) \
    X(FriendsTodayMaxFriendsReached, 1507) \
    /* Combat log */ \
    X(CombatLogNone, 1600) \
    X(CombatLogInvalidRevengeId, 1601) \
    X(CombatLogCombatCannotBeAvenged, 1602) \
    X(CombatLogRevengeInvalidOpponent, 1603) \
    /* Clans */ \
    X(ClanNone, 1700) \
    X(ClanCreateInvalidName, 1701) \
    X(ClanCreateNameAlreadyUsed, 1702) \
    X(ClanCreateNotEnoughLevel, 1703) \
    X(ClanCreateNotEnoughResources, 1704) \
    X(ClanUserAlreadyBelongsToAClan, 1705) \
    X(ClanUserMustWaitAfterJoinOrBeExpelled, 1706) \
    X(ClanNotInClan, 1707) \
    X(ClanNotEnoughtPermissions, 1708) \
    X(ClanDoesNotExists, 1709) \
    X(ClanJoinMemberLimitReached, 1710) \
    /* Chests */ \
    X(ChestsNone, 1800) \
    X(ChestsNotEnoughResources, 1801) \
    X(ChestsInvalidTemplateId, 1811) \
    X(ChestsInvalidInstanceId, 1813) \
    X(ChestsInvalidState, 1816) \
    X(ChestsInvalidTime, 1850) \
    /* Platform account links */ \
    X(SocialNetworkLinkNone, 1900) \
    X(SocialNetworkLinkAlreadyExists, 1901) \
    X(SocialNetworkLinkDoesNotExist, 1902) \
    /* Skins */ \
    X(SkinNone, 2000) \
    X(SkinInvalidOperation, 2002) \
    X(SkinInvalidTemplateId, 2011) \
    X(SkinInvalidTime, 2050) \
    /* Flash sales */ \
    X(FlashSalesNone, 2100) \
    X(FlashSalesInvalidId, 2101) \
    X(FlashSalesInvalidStaticId, 2102)
