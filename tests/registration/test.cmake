velmora_tests_on_server(test_registration "ImportRoundTrips.*:ListingOrderOnStore.*:SavedInOrder.*:FormerEmployees.*:NumberInDateOrder.*:*/HeldNumber.*")
