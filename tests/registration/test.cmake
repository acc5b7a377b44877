velmora_tests_on_server(test_registration "CopiedRecord.*:*/CopiedPeople.*:ListingOrderOnStore.*:SavedInOrder.*:FormerEmployees.*:NumberInDateOrder.*:*/HeldNumber.*")
