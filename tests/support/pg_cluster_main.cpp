// Starts or stops the PostgreSQL server that the test programs share when
// ctest runs them: test_pg_cluster start|stop FOLDER.

#include <exception>
#include <iostream>
#include <string>

#include "support/pg_cluster.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: test_pg_cluster start|stop FOLDER\n";
        return 2;
    }
    try {
        const std::string action = argv[1];
        if (action == "start")
            velmora::testing::PgCluster::start_in(argv[2]);
        else {
            // Each test drops its own databases: any left is named here.
            try {
                const std::string left = velmora::testing::PgCluster::test_databases_in(argv[2]);
                if (!left.empty()) std::cout << "test databases left on the server: " << left << "\n";
            } catch (const std::exception& e) {
                std::cout << "the server's databases cannot be listed: " << e.what() << "\n";
            }
            velmora::testing::PgCluster::stop_in(argv[2]);
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
