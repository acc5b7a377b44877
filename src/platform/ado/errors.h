#pragma once
// The failures this layer raises itself, with the numbers and descriptions that
// the original's data-access objects used, so that callers that analyse a
// failure by its number (a lost connection is 3709) keep working.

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
};

// Throws the layer's own failure with its standard description.
[[noreturn]] void raise(ErrorNumber number);

}  // namespace velmora::ado
