// The integrator's vector operations compiled with the program against the
// system library's own: every operation a run's vectors take, over the
// special cases of their coefficients, vectors that share storage and
// lengths below, at and past the blocks the optimised loops take, gives the
// library's result bit for bit.

#include "coaxsim/core/SimulationContext.h"

#include <gtest/gtest.h>

#include <nvector/nvector_serial.h>
#include <sundials/sundials_context.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

using namespace cvn::coaxsim;

namespace {

constexpr int VectorCount = 5;

// Five vectors of the library's own and five with the program's
// operations, holding the same values.
class VectorOperations : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_EQ(SUNContext_Create(nullptr, &m_ctx), 0);
        const int n = GetParam();
        for (int k = 0; k < VectorCount; ++k) {
            m_library[k] = N_VNew_Serial(n, m_ctx);
            m_program[k] = N_VNew_Serial(n, m_ctx);
            ASSERT_TRUE(m_library[k] && m_program[k]);
            useOptimisedVectorOperations(m_program[k]);
        }
        reset();
    }
    void TearDown() override {
        for (int k = 0; k < VectorCount; ++k) {
            if (m_library[k]) N_VDestroy(m_library[k]);
            if (m_program[k]) N_VDestroy(m_program[k]);
        }
        if (m_ctx) SUNContext_Free(&m_ctx);
    }
    // Values of every sign and size whose sums and products round, a
    // negative zero among them.
    void reset() {
        for (int k = 0; k < VectorCount; ++k)
            for (int i = 0; i < GetParam(); ++i) {
                double v = std::sin(1.0 + 7.3 * i + 1.9 * k) * std::pow(10.0, (i * 7 + k * 3) % 5 - 2);
                if ((i + k) % 17 == 5) v = -0.0;
                NV_Ith_S(m_library[k], i) = NV_Ith_S(m_program[k], i) = v;
            }
    }
    // True when every vector holds the same bits in both sets.
    ::testing::AssertionResult same() const {
        for (int k = 0; k < VectorCount; ++k)
            if (std::memcmp(NV_DATA_S(m_library[k]), NV_DATA_S(m_program[k]),
                            sizeof(double) * static_cast<std::size_t>(GetParam())) != 0)
                return ::testing::AssertionFailure() << "vector " << k << " differs";
        return ::testing::AssertionSuccess();
    }
    static bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

    SUNContext m_ctx = nullptr;
    std::array<N_Vector, VectorCount> m_library{}, m_program{};
};

// The coefficients the operations take cases for, and others.
const std::vector<double> coefficients{1.0, -1.0, 0.0, 0.3711, -2.5, 1e-7};

TEST_P(VectorOperations, LinearSumsAndScalingsGiveTheLibrarysBits) {
    // z = a x + b y over every pair of coefficients, with z apart from x
    // and y, z the one or the other, and x and y one vector.
    const std::vector<std::array<int, 3>> roles{{0, 1, 2}, {0, 1, 0}, {0, 1, 1}, {0, 0, 2}, {0, 0, 0}};
    for (double a : coefficients)
        for (double b : coefficients)
            for (const auto& r : roles) {
                SCOPED_TRACE("a " + std::to_string(a) + " b " + std::to_string(b) + " roles " +
                             std::to_string(r[0]) + std::to_string(r[1]) + std::to_string(r[2]));
                N_VLinearSum(a, m_library[r[0]], b, m_library[r[1]], m_library[r[2]]);
                N_VLinearSum(a, m_program[r[0]], b, m_program[r[1]], m_program[r[2]]);
                ASSERT_TRUE(same());
            }
    for (double c : coefficients)
        for (int z : {1, 0}) {
            SCOPED_TRACE("c " + std::to_string(c) + " z " + std::to_string(z));
            N_VScale(c, m_library[0], m_library[z]);
            N_VScale(c, m_program[0], m_program[z]);
            ASSERT_TRUE(same());
            reset();
        }
}

TEST_P(VectorOperations, LinearCombinationsGiveTheLibrarysBits) {
    // Every count of terms, the coefficients in turn, z apart from the
    // terms or the first or a later term itself.
    for (int terms = 1; terms < VectorCount; ++terms)
        for (std::size_t shift = 0; shift < coefficients.size(); ++shift)
            for (int zAt : {-1, 0, 1, terms - 1}) {
                if (zAt >= terms) continue;
                SCOPED_TRACE("terms " + std::to_string(terms) + " shift " + std::to_string(shift) + " z at " +
                             std::to_string(zAt));
                std::vector<double> c;
                std::vector<N_Vector> library, program;
                for (int k = 0; k < terms; ++k) {
                    c.push_back(coefficients[(shift + static_cast<std::size_t>(k)) % coefficients.size()]);
                    library.push_back(m_library[k]);
                    program.push_back(m_program[k]);
                }
                const int z = zAt < 0 ? VectorCount - 1 : zAt;
                ASSERT_EQ(N_VLinearCombination(terms, c.data(), library.data(), m_library[z]), 0);
                ASSERT_EQ(N_VLinearCombination(terms, c.data(), program.data(), m_program[z]), 0);
                ASSERT_TRUE(same());
                reset();
            }
}

TEST_P(VectorOperations, ElementwiseOperationsAndNormsGiveTheLibrarysBits) {
    // The weights of the norms: positive, as the integrator's are.
    N_VAbs(m_library[1], m_library[1]);
    N_VAbs(m_program[1], m_program[1]);
    ASSERT_TRUE(same());
    EXPECT_TRUE(sameBits(N_VWrmsNorm(m_library[0], m_library[1]), N_VWrmsNorm(m_program[0], m_program[1])));
    EXPECT_TRUE(
        sameBits(N_VWSqrSumLocal(m_library[0], m_library[1]), N_VWSqrSumLocal(m_program[0], m_program[1])));
    const auto both = [&](auto op) {
        op(m_library);
        op(m_program);
        return same();
    };
    using Set = std::array<N_Vector, VectorCount>;
    EXPECT_TRUE(both([](Set& v) { N_VProd(v[0], v[1], v[2]); }));
    EXPECT_TRUE(both([](Set& v) { N_VDiv(v[0], v[1], v[3]); }));
    EXPECT_TRUE(both([](Set& v) { N_VAbs(v[0], v[2]); }));
    EXPECT_TRUE(both([](Set& v) { N_VInv(v[3], v[4]); }));
    EXPECT_TRUE(both([](Set& v) { N_VAddConst(v[0], 0.125, v[2]); }));
    EXPECT_TRUE(both([](Set& v) { N_VConst(-3.75, v[4]); }));
}

// Lengths of one element, less than a block, the model's and past it.
INSTANTIATE_TEST_SUITE_P(Lengths, VectorOperations, testing::Values(1, 15, 37, state::Count, 1000),
                         [](const auto& info) { return "Length" + std::to_string(info.param); });

} // namespace
