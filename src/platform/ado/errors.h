#pragma once
// The failures this layer raises itself, with the numbers and descriptions that
// the original's data-access objects used, so that callers that analyse a
// failure by its number (a lost connection is 3709) keep working.

#include <string>
#include <utility>

#include "platform/ado/provider.h"

namespace velmora::ado {

enum ErrorNumber : long {
    kUnspecifiedError = -2147467259,  // E_FAIL: what a provider's own failure is reported as
    kNoCurrentRecord = 3021,
    kInvalidArgument = 3001,
    kItemNotFound = 3265,
    kDataConversion = 3421,
    kObjectClosed = 3704,
    kObjectOpen = 3705,
    kProviderNotFound = 3706,
    kParameterImproperlyDefined = 3708,
    kConnectionUnusable = 3709,
    kOperationCancelled = 3712,  // given up as the program ends (a signal to its host)
    kCommandTextNotSet = -2147217908,
    kErrorsInCommand = -2147217900,  // the statement could not be prepared (syntax, unknown name)
    kNotSupported = 3251,
    kPermissionDenied = -2147217911,  // the database refused the user a right on an object
    kStoreFull = -2147024784,         // no room left for the database's files (disk full)
    kStoreLost = -2147024894,         // the database's file was removed or replaced while open
    kStoreRefused = -2147024885,      // the file named is not a store this program may open
    kStoreReadOnly = -2147024891,     // the database may not be written (a read-only file)
    kStoreDamaged = -2147023504,      // the database's file is damaged (a page that does not read)
    kStoreHeld = -2147217871,         // another client's write held the store for the whole wait
};

// The store stayed held by another client's write transaction for the whole
// wait (kStoreHeld). A wait is not a lost connection: run again at once, it
// would only wait as long again.
struct StoreHeld : Error {
    StoreHeld(const std::string& description, std::string holder_name, bool holder_importing)
        : Error(kStoreHeld, description), holder(std::move(holder_name)), importing(holder_importing) {}
    std::string holder;  // who holds it, as the store can tell (a user's name); "" when it cannot
    bool importing;      // the holder is importing
};

// Throws the layer's own failure with its standard description.
[[noreturn]] void raise(ErrorNumber number);

}  // namespace velmora::ado
