velmora_tests_on_server(test_registration "CopiedRecord.*:ListingOrderOnStore.*:SavedInOrder.*:FormerEmployees.*:NumberInDateOrder.*:*/HeldNumber.*")
