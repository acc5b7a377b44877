velmora_tests_on_server(test_registration "CopiedRecord.*:*/CopiedPeople.*:ListingOrderOnStore.*:ImportOnStore.*:SavedInOrder.*:FormerEmployees.*:NumberInDateOrder.*:*/HeldNumber.*")
