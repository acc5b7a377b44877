velmora_tests_on_server(test_registration "ListingOrderOnStore.*:SavedInOrder.*:FormerEmployees.*:NumberInDateOrder.*:*/HeldNumber.*")
