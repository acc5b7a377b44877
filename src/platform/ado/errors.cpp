/*
 * Gives each of the layer's error numbers its standard description and throws it as an Error
 * through raise, which never returns. The base Session's SQL-text and transaction methods all
 * raise kNotSupported, so a provider reports number 3251 for any of them it does not override. A
 * number with no case of its own, kUnspecifiedError included, gets the description "Unspecified
 * error".
 */
#include "platform/ado/errors.h"

namespace velmora::ado {

namespace {
// Each case returns a string literal, which has static storage, so the pointer stays valid after
// return; Error copies it into its own message.
const char* description_of(ErrorNumber number) {
    switch (number) {
        case kNoCurrentRecord:
            return "Either BOF or EOF is True, or the current record has been deleted. Requested operation "
                   "requires a current record.";
        case kInvalidArgument:
            return "Arguments are of the wrong type, are out of acceptable range, or are in conflict with "
                   "one "
                   "another.";
        case kItemNotFound:
            return "Item cannot be found in the collection corresponding to the requested name or ordinal.";
        case kDataConversion:
            return "Application uses a value of the wrong type for the current operation.";
        case kObjectClosed:
            return "Operation is not allowed when the object is closed.";
        case kObjectOpen:
            return "Operation is not allowed when the object is open.";
        case kProviderNotFound:
            return "Provider cannot be found. It may not be properly installed.";
        case kConnectionUnusable:
            return "The connection cannot be used to perform this operation. It is either closed or invalid "
                   "in this context.";
        case kOperationCancelled:
            return "Operation has been cancelled by the user.";
        case kParameterImproperlyDefined:
            return "Parameter object is improperly defined. Inconsistent or incomplete information was "
                   "provided.";
        case kCommandTextNotSet:
            return "Command text was not set for the command object.";
        case kErrorsInCommand:
            return "Errors occurred in the command text.";
        case kNotSupported:
            return "Object or provider is not capable of performing requested operation.";
        case kPermissionDenied:
            return "Permission denied.";
        case kStoreFull:
            return "There is not enough space on the disk.";
        case kStoreLost:
            return "The database file was removed or replaced.";
        case kStoreRefused:
            return "The file is not a database this program may open.";
        case kStoreReadOnly:
            return "The database may not be written.";
        case kStoreDamaged:
            return "The database file is damaged.";
        case kStoreHeld:
            return "Timeout expired: another client holds the database.";
        // This case shares the fallback below with any value cast to ErrorNumber that no case
        // names, so no number is ever left without a description.
        case kUnspecifiedError:
            break;
    }
    return "Unspecified error";
}
}  // namespace

// No return statement is needed: raise is declared [[noreturn]]. A provider that runs SQL texts
// overrides this method.
std::optional<Rowset> Session::execute_text(const std::string&, const std::vector<Parameter>&) {
    raise(kNotSupported);
}

bool Session::changes_every_row(const std::string&, const std::vector<Parameter>&) {
    raise(kNotSupported);
}

// begin_named_transaction calls begin_transaction before name_transaction, so a provider without
// transactions fails here and its name_transaction never runs.
void Session::begin_transaction() {
    raise(kNotSupported);
}

void Session::commit_transaction() {
    raise(kNotSupported);
}

void Session::rollback_transaction() {
    raise(kNotSupported);
}

// raise(kStoreHeld) throws a plain Error with no holder; to carry a holder and the importing flag,
// StoreHeld has to be thrown itself.
void raise(ErrorNumber number) {
    throw Error(number, description_of(number));
}

}  // namespace velmora::ado
