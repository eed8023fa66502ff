// Arbitrary replies read into the call classes of the catalogue, as the call engine reads a response: the
// first byte picks the call, the rest is the reply body. Whatever the body, the engine fills the call (or
// finds the reply unreadable), runs its OK or fail path and announces the outcome, and nothing crashes.
#include "Core/Game/Server/CallEcho.h"
#include "Core/Game/Server/Calls/CallAddMessage.h"
#include "Core/Game/Server/Calls/CallChangeAvatar.h"
#include "Core/Game/Server/Calls/CallCharacterEvolve.h"
#include "Core/Game/Server/Calls/CallGameDataRefresh.h"
#include "Core/Game/Server/Calls/CallGetHistory.h"
#include "Core/Game/Server/Calls/CallInApp.h"
#include "Core/Game/Server/Calls/CallInBoxClaim.h"
#include "Core/Game/Server/Calls/CallInBoxDelete.h"
#include "Core/Game/Server/Calls/CallInBoxRefresh.h"
#include "Core/Game/Server/Calls/CallInGame.h"
#include "Core/Game/Server/Calls/CallProgressSet.h"
#include "Core/Game/Server/Calls/CallPurchaseIncrementalSale.h"
#include "Core/Game/Server/Calls/CallPurchaseSale.h"
#include "Core/Game/Server/Calls/CallQuestsClaim.h"
#include "Core/Game/Server/Calls/CallQuestsRefresh.h"
#include "Core/Game/Server/Calls/CallRefreshIncrementalSales.h"
#include "Core/Game/Server/Calls/CallRefreshRanking.h"
#include "Core/Game/Server/Calls/CallRefreshSales.h"
#include "Core/Game/Server/Calls/CallSpinLaunch.h"
#include "Core/Game/Server/Calls/CallUserConvertResource.h"
#include "Core/Game/Server/Calls/CallUserFillWarehouse.h"
#include "Core/Game/Server/Calls/Chests/CallFinishOpen.h"
#include "Core/Game/Server/Calls/Chests/CallFinishOpenFree.h"
#include "Core/Game/Server/Calls/Chests/CallFinishOpenInstantly.h"
#include "Core/Game/Server/Calls/Chests/CallOpenInstantly.h"
#include "Core/Game/Server/Calls/Chests/CallStartOpen.h"
#include "Core/Game/Server/Calls/Friends/CallAccept.h"
#include "Core/Game/Server/Calls/Friends/CallCancel.h"
#include "Core/Game/Server/Calls/Friends/CallInvite.h"
#include "Core/Game/Server/Calls/Friends/CallRefresh.h"
#include "Core/Game/Server/Calls/Friends/CallRemove.h"
#include "Core/Game/Server/Testing/CatalogueTestContext.h"
#include "Core/Game/Server/Testing/ServerCallsContext.h"
#include "Platform/Engine/Log.h"
#include "Platform/Http/Response.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

using namespace Tamsel::Core;
using Tamsel::Core::Tests::ServerCallsContext;

// The catalogue's container without a server: nothing here is ever sent.
Tests::CatalogueTestContext& Catalogue() {
    // Built on the first use and kept for the life of the process, so the cost is paid once and
    // every input runs against the same context. Whatever must not carry over from one input to
    // the next has to be cleared by the entry point.
    static Tests::CatalogueTestContext context("http://127.0.0.1:9", "fuzz-secret");
    return context;
}

// Gives each call class a function of one and the same signature, with the result held as its base
// class, so that the functions can stand in a plain table.
template <class K>
std::shared_ptr<CallBase> Make(ServerCallsContext& context) {
    return context.Make<K>();
}

using Maker = std::shared_ptr<CallBase> (*)(ServerCallsContext&);
// The position in this table is part of the input format: the first byte modulo the number of
// entries picks the call. With 32 entries each call is reached by eight byte values, and byte 33
// gives 33 % 32 = 1, the echo call. Reordering makes stored inputs reach other calls; appending
// moves only bytes of 32 and above.
constexpr Maker Makers[] = {
    &Make<CallGameDataRefresh>,
    &Make<CallEcho>,
    &Make<CallRefreshRanking>,
    &Make<CallUserFillWarehouse>,
    &Make<CallUserConvertResource>,
    &Make<CallInApp>,
    &Make<CallInGame>,
    &Make<CallProgressSet>,
    &Make<CallSpinLaunch>,
    &Make<CallAddMessage>,
    &Make<CallGetHistory>,
    &Make<CallQuestsClaim>,
    &Make<CallQuestsRefresh>,
    &Make<CallInBoxRefresh>,
    &Make<CallInBoxClaim>,
    &Make<CallInBoxDelete>,
    &Make<CallChangeAvatar>,
    &Make<CallPurchaseSale>,
    &Make<CallRefreshSales>,
    &Make<CallPurchaseIncrementalSale>,
    &Make<CallRefreshIncrementalSales>,
    &Make<Chests::CallStartOpen>,
    &Make<Chests::CallOpenInstantly>,
    &Make<Chests::CallFinishOpen>,
    &Make<Chests::CallFinishOpenFree>,
    &Make<Chests::CallFinishOpenInstantly>,
    &Make<Friends::CallInvite>,
    &Make<Friends::CallAccept>,
    &Make<Friends::CallRemove>,
    &Make<Friends::CallCancel>,
    &Make<Friends::CallRefresh>,
    &Make<CallCharacterEvolve>,
};

} // namespace

// The fuzzing driver calls this many times in one process, so statics persist between inputs.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The comma expression turns the console log off while initialising a static, which happens
    // only once.
    static const bool quiet = (Platform::Engine::Log::SetConsoleEnabled(false), true);
    (void)quiet;
    ServerCallsContext& calls = *Catalogue().calls;
    // Without a first byte there is no call to pick, and size - 1 below would wrap round to a huge
    // length.
    if (size == 0) return 0;
    std::shared_ptr<CallBase> call = Makers[data[0] % std::size(Makers)](calls);
    if (!call) return 0;
    Platform::Http::Response response;
    // The status is fixed, so the input steers the outcome through the body alone.
    response.status = 200;
    // The length is passed explicitly, so zero bytes stay part of the body. An input of one byte
    // gives an empty body.
    response.body.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
    calls.engine->HandleResponse(call, response);
    // The context outlives this input, so the recorded events would otherwise pile up from run to
    // run.
    calls.events.clear();
    return 0;
}
