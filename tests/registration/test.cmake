velmora_tests_on_server(test_registration "ListingOrderOnStore.*:ImportOnStore.*:SavedInOrder.*:FormerEmployees.*:NumberInDateOrder.*:*/HeldNumber.*")
