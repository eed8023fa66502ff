/*
 * Implements Rijndael with 256-bit blocks and 256-bit keys; AES fixes the block at 128 bits, so an
 * AES routine cannot replace it. The lookup tables are computed at compile time from the field
 * arithmetic. Create expands the key into roundKeys, which EncryptBlock reads from the front and
 * DecryptBlock from the back. The CBC methods add chaining and padding on top of these block
 * methods, and change nothing in the object.
 */
#include "Platform/Crypto/Rijndael256.h"

#include <algorithm>

namespace Platform::Crypto {

namespace {

constexpr std::size_t Columns = Rijndael256::BlockSize / 4; // Nb = 8
constexpr std::size_t KeyWords = Rijndael256::KeySize / 4;  // Nk = 8

// Multiplication in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr std::uint8_t XTime(std::uint8_t a) {
    // Multiplies by x. For 0x80 the shift gives 0x100, and the XOR with 0x1b followed by the cast
    // to a byte leaves 0x1b.
    return static_cast<std::uint8_t>(a << 1 ^ ((a & 0x80) != 0 ? 0x1b : 0x00));
}

// Adds (XORs) a doubled copy of `a` for each set bit of `b`. With a = 0x02 and b = 0x09 that is
// 0x02 ^ 0x10 = 0x12.
constexpr std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
    std::uint8_t product = 0;
    while (b != 0) {
        if ((b & 1) != 0) product ^= a;
        a = XTime(a);
        b >>= 1;
    }
    return product;
}

// Expects n from 1 to 7. The cast drops the bits shifted past the byte: 0x81 rotated by 1 gives
// 0x03.
constexpr std::uint8_t RotateLeft(std::uint8_t b, int n) { return static_cast<std::uint8_t>(b << n | b >> (8 - n)); }

// The S-box as defined: the multiplicative inverse (a^254; 0 maps to 0) followed by the affine map.
constexpr std::array<std::uint8_t, 256> MakeSBox() {
    std::array<std::uint8_t, 256> box{};
    for (int i = 0; i < 256; ++i) {
        const auto a = static_cast<std::uint8_t>(i);
        // a^254 by squaring and multiplying; 0^254 is 0, as the definition asks.
        std::uint8_t inverse = 1;
        // 254 is 11111110 in binary, so the last step only squares.
        for (int bit = 7; bit >= 0; --bit) {
            inverse = Multiply(inverse, inverse);
            if ((254 >> bit & 1) != 0) inverse = Multiply(inverse, a);
        }
        // For a = 1 the inverse is 1, the rotations XOR to 0x1f, and 0x1f ^ 0x63 gives 0x7c.
        box[i] = static_cast<std::uint8_t>(inverse ^ RotateLeft(inverse, 1) ^ RotateLeft(inverse, 2) ^
                                           RotateLeft(inverse, 3) ^ RotateLeft(inverse, 4) ^ 0x63);
    }
    return box;
}

constexpr std::array<std::uint8_t, 256> sBox = MakeSBox();

constexpr std::array<std::uint8_t, 256> MakeInverseSBox() {
    std::array<std::uint8_t, 256> box{};
    // The S-box is a permutation, so this fills every entry once.
    for (int i = 0; i < 256; ++i) box[sBox[i]] = static_cast<std::uint8_t>(i);
    return box;
}

constexpr std::array<std::uint8_t, 256> inverseSBox = MakeInverseSBox();

constexpr std::array<std::uint8_t, 256> MakeProducts(std::uint8_t factor) {
    std::array<std::uint8_t, 256> table{};
    for (int i = 0; i < 256; ++i) table[i] = Multiply(static_cast<std::uint8_t>(i), factor);
    return table;
}

// The four factors of the inverse column mix, tabulated so that decryption needs no multiplication
// loop.
constexpr auto times9 = MakeProducts(0x09);
constexpr auto times11 = MakeProducts(0x0b);
constexpr auto times13 = MakeProducts(0x0d);
constexpr auto times14 = MakeProducts(0x0e);

// Stops the build if a change to the arithmetic above spoils the table.
static_assert(sBox[0x00] == 0x63 && sBox[0x53] == 0xed && sBox[0xff] == 0x16);

// Row r moves left by shift[r] columns; these are the offsets for an 8-column block.
constexpr std::array<std::size_t, 4> shift = {0, 1, 3, 4};

using Block = std::array<std::uint8_t, Rijndael256::BlockSize>; // byte 4c + r is row r of column c

// XOR undoes itself, so both directions share this step.
void AddRoundKey(Block& state, const std::uint8_t* roundKey) {
    for (std::size_t i = 0; i < state.size(); ++i) state[i] ^= roundKey[i];
}

void SubBytes(Block& state, const std::array<std::uint8_t, 256>& box) {
    for (auto& b : state) b = box[b];
}

// Reads from a copy because each row rotates onto itself; row 0 stays put. In row 2, shifted by 3,
// column 0 takes column 3 when encrypting, and column 3 takes column (3 + 8 - 3) % 8 = 0 back when
// decrypting.
void ShiftRows(Block& state, bool inverse) {
    const Block old = state;
    for (std::size_t r = 1; r < 4; ++r)
        for (std::size_t c = 0; c < Columns; ++c) {
            const std::size_t from = inverse ? (c + Columns - shift[r]) % Columns : (c + shift[r]) % Columns;
            state[4 * c + r] = old[4 * from + r];
        }
}

// Multiplies each column by the matrix with rows made of 2, 3, 1, 1. In the first line a0 ^ all
// leaves a1 ^ a2 ^ a3, and XTime adds 2·a0 ^ 2·a1, giving 2·a0 ^ 3·a1 ^ a2 ^ a3. The old bytes are
// saved first because later lines still need them.
void MixColumns(Block& state) {
    for (std::size_t c = 0; c < Columns; ++c) {
        std::uint8_t* col = &state[4 * c];
        const std::uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
        const std::uint8_t all = a0 ^ a1 ^ a2 ^ a3;
        col[0] = a0 ^ all ^ XTime(a0 ^ a1);
        col[1] = a1 ^ all ^ XTime(a1 ^ a2);
        col[2] = a2 ^ all ^ XTime(a2 ^ a3);
        col[3] = a3 ^ all ^ XTime(a3 ^ a0);
    }
}

// Undoes MixColumns with the inverse matrix, whose first row is 14, 11, 13, 9; each further row is
// the one above rotated right by one.
void InverseMixColumns(Block& state) {
    for (std::size_t c = 0; c < Columns; ++c) {
        std::uint8_t* col = &state[4 * c];
        const std::uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
        col[0] = times14[a0] ^ times11[a1] ^ times13[a2] ^ times9[a3];
        col[1] = times9[a0] ^ times14[a1] ^ times11[a2] ^ times13[a3];
        col[2] = times13[a0] ^ times9[a1] ^ times14[a2] ^ times11[a3];
        col[3] = times11[a0] ^ times13[a1] ^ times9[a2] ^ times14[a3];
    }
}

} // namespace

// Expands the key: the first eight words are the key itself, and each later word is the one eight
// back XORed with the word before it, which is transformed at every fourth position.
std::optional<Rijndael256> Rijndael256::Create(ByteView key) {
    if (key.size() != KeySize) return std::nullopt;
    Rijndael256 cipher;
    auto& w = cipher.roundKeys; // word i is bytes 4i to 4i + 3
    std::copy(key.begin(), key.end(), w.begin());
    std::uint8_t roundConstant = 0x01;
    for (std::size_t i = KeyWords; i < w.size() / 4; ++i) {
        std::uint8_t t[4] = {w[4 * i - 4], w[4 * i - 3], w[4 * i - 2], w[4 * i - 1]};
        if (i % KeyWords == 0) {
            // Saved because t[0] is overwritten before the rotation needs it for t[3].
            const std::uint8_t first = t[0];
            t[0] = static_cast<std::uint8_t>(sBox[t[1]] ^ roundConstant);
            t[1] = sBox[t[2]];
            t[2] = sBox[t[3]];
            t[3] = sBox[first];
            roundConstant = XTime(roundConstant);
        } else if (i % KeyWords == 4) {
            // The extra substitution that Rijndael makes for keys longer than six words; it falls
            // on words 12, 20 and so on.
            for (auto& b : t) b = sBox[b];
        }
        for (std::size_t k = 0; k < 4; ++k) w[4 * i + k] = w[4 * (i - KeyWords) + k] ^ t[k];
    }
    return cipher;
}

// Also runs for the local cipher in Create, so that copy of the key schedule is wiped as well.
Rijndael256::~Rijndael256() { SecureErase(roundKeys.data(), roundKeys.size()); }

void Rijndael256::EncryptBlock(std::span<const std::uint8_t, BlockSize> in,
                               std::span<std::uint8_t, BlockSize> out) const {
    // Working on a local copy lets `in` and `out` be the same memory.
    Block state;
    std::copy(in.begin(), in.end(), state.begin());
    AddRoundKey(state, &roundKeys[0]);
    for (int round = 1; round <= Rounds; ++round) {
        SubBytes(state, sBox);
        ShiftRows(state, false);
        // The last round leaves out the column mix; DecryptBlock skips its inverse for the same
        // round.
        if (round != Rounds) MixColumns(state);
        AddRoundKey(state, &roundKeys[BlockSize * static_cast<std::size_t>(round)]);
    }
    std::copy(state.begin(), state.end(), out.begin());
}

void Rijndael256::DecryptBlock(std::span<const std::uint8_t, BlockSize> in,
                               std::span<std::uint8_t, BlockSize> out) const {
    Block state;
    std::copy(in.begin(), in.end(), state.begin());
    // Takes the steps of EncryptBlock in exactly the reverse order, from the last round key to the
    // first.
    for (int round = Rounds; round >= 1; --round) {
        AddRoundKey(state, &roundKeys[BlockSize * static_cast<std::size_t>(round)]);
        if (round != Rounds) InverseMixColumns(state);
        ShiftRows(state, true);
        SubBytes(state, inverseSBox);
    }
    AddRoundKey(state, &roundKeys[0]);
    std::copy(state.begin(), state.end(), out.begin());
}

std::optional<Bytes> Rijndael256::EncryptCbc(ByteView iv, ByteView plainText) const {
    if (iv.size() != IvSize) return std::nullopt;
    const std::size_t padding = BlockSize - plainText.size() % BlockSize; // 1 to 32: always at least one byte
    Bytes out(plainText.begin(), plainText.end());
    // Each added byte holds the padding's length: 5 bytes of text get 27 bytes of value 27, and a
    // full block of 32 gets another 32 of value 32.
    out.insert(out.end(), padding, static_cast<std::uint8_t>(padding));
    Block chain;
    std::copy(iv.begin(), iv.end(), chain.begin());
    for (std::size_t offset = 0; offset < out.size(); offset += BlockSize) {
        std::span<std::uint8_t, BlockSize> block(out.data() + offset, BlockSize);
        // `chain` holds the IV at first and the previous cipher block afterwards. The block is
        // encrypted in place in `out`, then copied back for the next turn.
        for (std::size_t i = 0; i < BlockSize; ++i) chain[i] ^= block[i];
        EncryptBlock(chain, block);
        std::copy(block.begin(), block.end(), chain.begin());
    }
    return out;
}

std::optional<Bytes> Rijndael256::DecryptCbc(ByteView iv, ByteView cipherText) const {
    if (iv.size() != IvSize || cipherText.empty() || cipherText.size() % BlockSize != 0) return std::nullopt;
    Bytes out(cipherText.size());
    const std::uint8_t* previous = iv.data();
    for (std::size_t offset = 0; offset < cipherText.size(); offset += BlockSize) {
        std::span<const std::uint8_t, BlockSize> in(cipherText.data() + offset, BlockSize);
        std::span<std::uint8_t, BlockSize> block(out.data() + offset, BlockSize);
        DecryptBlock(in, block);
        for (std::size_t i = 0; i < BlockSize; ++i) block[i] ^= previous[i];
        // Points into the cipher text, which stays intact because the plain text goes to a
        // separate buffer.
        previous = in.data();
    }
    const std::size_t padding = out.back();
    bool valid = padding >= 1 && padding <= BlockSize;
    // `out` holds at least one block and padding is at most 32 here, so the index stays within the
    // buffer.
    for (std::size_t i = 0; valid && i < padding; ++i) valid = out[out.size() - 1 - i] == padding;
    if (!valid) {
        SecureErase(out.data(), out.size());
        return std::nullopt;
    }
    // If the last block is all padding and the only one, the result is empty bytes rather than
    // nullopt.
    out.resize(out.size() - padding);
    return out;
}

} // namespace Platform::Crypto
