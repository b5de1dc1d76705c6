#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <stdexcept>
#include <vector>

namespace cargabal::cli {

// A strict JSON reader (RFC 8259) for the item documents of the command line. Qt's own reader turns
// every number into a double, and a price of 39.90 must reach the load file exactly: here a number
// keeps the decimal text it was written with, and the caller decides how to read it.
//
// What it accepts and refuses:
// - UTF-8 only; an initial byte-order mark is skipped (Windows editors write one), any invalid
//   UTF-8 sequence is refused.
// - Strings with every escape of the RFC; \u escapes that form a surrogate pair become one
//   character, a lone surrogate is refused. Raw control characters inside a string are refused.
// - Numbers by the RFC grammar (no leading zeros, no "+", no NaN/Infinity), kept as text.
// - At most kProfundidadeMaxima nested arrays and objects, so that no input can exhaust the stack.
// - Repeated names inside one object are kept, in document order: whoever maps the document onto
//   a model refuses them with a message that can name the property.

struct MembroJson;

struct ValorJson {
  enum class Tipo { Nulo, Booleano, Numero, Texto, Lista, Objeto };

  Tipo tipo = Tipo::Nulo;
  bool booleano = false;
  QString texto;  // a string's characters, or a number exactly as written ("39.90", "1e2")
  std::vector<ValorJson> elementos;
  std::vector<MembroJson> membros;
};

struct MembroJson {
  QString nome;
  ValorJson valor;
};

constexpr int kProfundidadeMaxima = 64;

// Where the reader stopped: a member name or an array position (0-based).
struct SegmentoJson {
  QString nome;
  int indice = -1;
};

class ErroJson : public std::runtime_error {
 public:
  ErroJson(const QString& descricao, int linha, int coluna, std::vector<SegmentoJson> caminho);

  const QString& descricao() const { return m_descricao; }
  int linha() const { return m_linha; }    // from 1
  int coluna() const { return m_coluna; }  // characters from 1
  // The member names and array positions leading to the value being read when the error came.
  const std::vector<SegmentoJson>& caminho() const { return m_caminho; }

 private:
  QString m_descricao;
  int m_linha;
  int m_coluna;
  std::vector<SegmentoJson> m_caminho;
};

// Reads the whole document; throws ErroJson (with a Portuguese description) on the first fault.
ValorJson AnalisarJson(const QByteArray& documento);

// The same, but each element of the array "itens" of the root object is handed to `entregar` (with its
// position from 0) as soon as it has been read, and left out of the tree: a load of 100,000 items never
// sits in memory twice. Whatever `entregar` throws ends the reading.
using EntregaDeItem = std::function<void(int indice, const ValorJson& elemento)>;
ValorJson AnalisarJson(const QByteArray& documento, const EntregaDeItem& entregar);

// "um texto", "um número", "uma lista" ...: how messages name what was found.
QString DescreverTipoJson(ValorJson::Tipo tipo);

}  // namespace cargabal::cli
