#include "core/exchange/ExchangePauses.h"

ExchangePauses &exchangePauses()
{
    static ExchangePauses pauses;
    return pauses;
}
